// The list gatherer's fixture site: result pages made of item blocks,
// served by result page number, and a rule whose markers fit them.
#ifndef BRISVANE_TESTS_GATHERING_RUN_LIST_FIXTURE_H_
#define BRISVANE_TESTS_GATHERING_RUN_LIST_FIXTURE_H_

#include <map>
#include <string>
#include <vector>

#include "tests/gathering/run_fixture.h"

namespace brisvane::testing {

struct Item {
  std::string image, url, title, content;
};

// A result page as the fixture site writes it: one block per item, in the
// order image, address, title, description.
inline std::string ResultPage(const std::vector<Item>& items) {
  std::string html = "<html><body><h1>Results</h1>\n";
  for (const Item& item : items) {
    html += "<div class=item>";
    if (!item.image.empty()) html += "<img src=\"http://" + item.image + "\">";
    html += "<a href='" + item.url + "'><span class=t>" + item.title + "</span></a>";
    html += "<p>" + item.content + "</p></div>\n";
  }
  return html + "</body></html>";
}

class ListGatheringTest : public GatheringRunTest {
 protected:
  ListRule Rule(const std::string& charset = "gb2312") {
    ListRule rule;
    rule["web"] = "Fixture Site";
    rule["Url"] = "http://www.fixture.example/";
    rule["Gather_Url"] = web_.Url("/list?q=[keyword]&p=[page]");
    rule["Next_Page"] = "10";
    rule["Charset"] = charset;
    rule["Error_Html"] = "No results found";
    rule["Cyc_Border"] = "<div class=item>";
    rule["Cyc_Border_SN"] = "1";
    rule["Image_Start"] = "<img src=\"http://";
    rule["Image_End"] = "\">";
    rule["Url_Start"] = "<a href='";
    rule["Url_End"] = "'>";
    rule["Title_Start"] = "<span class=t>";
    rule["Title_End"] = "</span>";
    rule["Content_Start"] = "<p>";
    rule["Content_End"] = "</p>";
    return rule;
  }
  // Serves result page p (10, 20, ...) of the list in `charset`.
  void ServeList(const std::map<std::string, std::vector<Item>>& pages, int code_page = 936) {
    web_.Handle("/list", [pages, code_page](const httplib::Request& req, httplib::Response& res) {
      auto it = pages.find(req.get_param_value("p"));
      const std::string html = it == pages.end() ? "No results found" : ResultPage(it->second);
      res.set_content(codepage::Encode(html, code_page), "text/html");
    });
  }
  void TestRange(const std::string& first, const std::string& last,
                 const std::string& keyword = "") {
    NextRequest({{"id", "5"}, {"keyword", keyword}, {"Page_Start", first}, {"Page_End", last}});
  }
  std::vector<std::string> ListRequests() {
    std::vector<std::string> out;
    for (const std::string& r : web_.Requests()) out.push_back(r);
    return out;
  }
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_GATHERING_RUN_LIST_FIXTURE_H_
