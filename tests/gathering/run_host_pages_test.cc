// The host pages of the gathering test, run and start pages keep the
// host-page contract with their classes: every block called in order, the
// settings and the chosen rule's values (from the rule include) passed to
// the first block, and forms that send what the pages read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "component/component.h"
#include "runtime/site_settings.h"

namespace brisvane {
namespace {

std::string ReadSitePage(const std::string& file) {
  std::ifstream in(std::string(BRISVANE_SOURCE_DIR) + "/site/admin/" + file, std::ios::binary);
  EXPECT_TRUE(in.good()) << file;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The arguments of each block call, in page order ("" for none).
std::vector<std::pair<int, std::string>> BlockCalls(const std::string& page) {
  std::vector<std::pair<int, std::string>> calls;
  const std::string mark = "Page.InitFunction";
  for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
    size_t end = at + mark.size();
    const int n = std::stoi(page.substr(end));
    while (end < page.size() && isdigit(static_cast<unsigned char>(page[end]))) ++end;
    std::string args = page.substr(end, page.find("%>", end) - end);
    args.erase(0, args.find_first_not_of(' '));
    args.erase(args.find_last_not_of(' ') + 1);
    calls.emplace_back(n, args);
  }
  return calls;
}

std::string Joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view name : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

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
      {"gather_list_web_verify.asp", 37, "gather_list_web_list.asp", Joined(list_args)},
      {"gather_list_db_ok.asp", 54, "gather_list_web_list.asp", Joined(list_args)},
      {"gather_id_web_verify.asp", 43, "gather_id_web_list.asp", Joined(id_args)},
      {"gather_id_db_ok.asp", 53, "gather_id_web_list.asp", Joined(id_args)},
      {"gather_list_db.asp", 66, nullptr, Joined(settings)},
      {"gather_id_db.asp", 52, nullptr, Joined(settings)},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    const std::string page = ReadSitePage(p.file);
    EXPECT_EQ(
        page.rfind("<%@ Class=\"Brisvane.Class" + std::to_string(p.class_number) + "\" %>", 0), 0u);
    EXPECT_NE(page.find("<!--#include file=\"../Setup.asp\"-->"), std::string::npos);
    if (p.include) {
      EXPECT_NE(page.find(std::string("<!--#include file=\"") + p.include + "\"-->"),
                std::string::npos);
    }
    const PageClass* cls = FindClass(ComponentClasses(), p.class_number);
    ASSERT_NE(cls, nullptr);
    const auto calls = BlockCalls(page);
    ASSERT_EQ(calls.size(), cls->blocks.size());
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].first, static_cast<int>(i) + 1);
      EXPECT_EQ(calls[i].second, i == 0 ? p.first_args : "");
    }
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
    const std::string page = ReadSitePage(f.file);
    EXPECT_NE(page.find(std::string("method=\"get\" action=\"") + f.action + "\""),
              std::string::npos);
    for (const char* field : f.fields) {
      EXPECT_NE(page.find(std::string("name=\"") + field + "\""), std::string::npos) << field;
    }
  }
  EXPECT_NE(ReadSitePage("gather_id_web_verify.asp").find("name=\"Action\" value=\"ok\""),
            std::string::npos);
}

}  // namespace
}  // namespace brisvane
