// The host pages of the gathering test, run and start pages keep the
// host-page contract with their classes: every block called in order, the
// settings and the chosen rule's values (from the rule include) passed to
// the first block, and forms that send what the pages read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/component.h"
#include "frame/site_settings.h"
#include "tests/support/host_page_contract.h"

namespace brisvane {
namespace {

using testing::AdminPage;
using testing::ArgumentList;
using testing::ExpectCallsEveryBlockInOrder;

// The variables the rule include sets, in its line order.
const std::vector<std::string_view> kListVariables = {"Web",
                                                      "Url",
                                                      "Gather_Url",
                                                      "Next_Page",
                                                      "Charset",
                                                      "Error_Html",
                                                      "Cyc_Border",
                                                      "Cyc_Border_SN",
                                                      "Image_Start",
                                                      "Image_End",
                                                      "Url_Start",
                                                      "Url_End",
                                                      "Url_Filtration",
                                                      "V_Url",
                                                      "Title_Start",
                                                      "Title_End",
                                                      "Title_Filtration",
                                                      "Content_Start",
                                                      "Content_End",
                                                      "Content_Filtration"};
const std::vector<std::string_view> kIdVariables = {"Web",       "Url",           "Gather_Url",
                                                    "Charset",   "Error_Html",    "Title_Start",
                                                    "Title_End", "Content_Start", "Content_End"};

TEST(GatheringRunHostPagesTest, EachPageCallsEveryBlockWithTheSettingsAndRuleValues) {
  const std::vector<std::string_view> settings(kSiteSettingNames.begin(), kSiteSettingNames.end());
  std::vector<std::string_view> list_args = settings, id_args = settings;
  list_args.insert(list_args.end(), kListVariables.begin(), kListVariables.end());
  id_args.insert(id_args.end(), kIdVariables.begin(), kIdVariables.end());
  const struct {
    const char* file;
    int class_number;
    const char* include;  // the rule include, or nullptr
    std::string first_args;
  } pages[] = {
      {"gather_list_web_verify.asp", 37, "gather_list_web_list.asp", ArgumentList(list_args)},
      {"gather_list_db_ok.asp", 54, "gather_list_web_list.asp", ArgumentList(list_args)},
      {"gather_id_web_verify.asp", 43, "gather_id_web_list.asp", ArgumentList(id_args)},
      {"gather_id_db_ok.asp", 53, "gather_id_web_list.asp", ArgumentList(id_args)},
      {"gather_list_db.asp", 66, nullptr, ArgumentList(settings)},
      {"gather_id_db.asp", 52, nullptr, ArgumentList(settings)},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    const std::string page = AdminPage(p.file);
    EXPECT_NE(page.find("<!--#include file=\"../Setup.asp\"-->"), std::string::npos);
    if (p.include) {
      EXPECT_NE(page.find(std::string("<!--#include file=\"") + p.include + "\"-->"),
                std::string::npos);
    }
    ExpectCallsEveryBlockInOrder(page, p.class_number, p.first_args);
  }
}

TEST(GatheringRunHostPagesTest, TheFormsSendWhatTheTestAndRunPagesRead) {
  const struct {
    const char* file;
    const char* action;
    std::vector<const char*> fields;
  } forms[] = {
      {"gather_list_web_verify.asp",
       "gather_list_web_verify.asp",
       {"keyword", "Page_Start", "Page_End", "id"}},
      {"gather_list_db.asp", "gather_list_db_ok.asp", {"keyword", "Page_Start", "Page_End", "ID"}},
      {"gather_id_web_verify.asp",
       "gather_id_web_verify.asp",
       {"ID_Start", "ID_End", "id", "Action"}},
      {"gather_id_db.asp", "gather_id_db_ok.asp", {"ID_Start", "ID_End", "ID"}},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.file);
    const std::string page = AdminPage(f.file);
    EXPECT_NE(page.find(std::string("method=\"get\" action=\"") + f.action + "\""),
              std::string::npos);
    for (const char* field : f.fields) {
      EXPECT_NE(page.find(std::string("name=\"") + field + "\""), std::string::npos) << field;
    }
  }
  EXPECT_NE(AdminPage("gather_id_web_verify.asp").find("name=\"Action\" value=\"ok\""),
            std::string::npos);
}

}  // namespace
}  // namespace brisvane
