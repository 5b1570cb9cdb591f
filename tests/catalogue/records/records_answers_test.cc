// The answers of the record pages alone: outside text in them is escaped
// for the script string.
#include <gtest/gtest.h>

#include "catalogue/records/record_answers.h"

namespace brisvane::catalogue::records {
namespace {

TEST(RecordAnswerTest, AddressesAndSitesAreEscapedForTheScript) {
  EXPECT_EQ(DuplicateUrlAlert("www.a.com/v'1"),
            "<Script>window.alert('已经存在\u201Cwww.a.com/v\\'1\u201D这条记录！');"
            "history.go(-1);</Script>");
  EXPECT_EQ(PurgedFromSiteAlert("www.b.com"),
            "<Script>window.alert('来自www.b.com的数据删除成功！');history.go(-1);</Script>");
}

}  // namespace
}  // namespace brisvane::catalogue::records
