// Every page class of the component as one row: page, arguments of the
// first block, properties after the settings, blocks in calling order and
// named procedures. Blocks marked Own belong to the page's subsystem and
// stay absent until it attaches them.
#include "runtime/class_rows.h"

namespace brisvane::rows {
namespace {

// The properties of the four gathering test and run pages.
constexpr std::string_view kListRuleProps =
    "web Url Gather_Url Next_Page Charset Error_Html Cyc_Border Cyc_Border_SN Image_Start "
    "Image_End Url_Start Url_End Url_Filtration V_Url Title_Start Title_End Title_Filtration "
    "Content_Start Content_End Content_Filtration ";
constexpr std::string_view kIdRuleProps =
    "web Url Gather_Url Charset Error_Html Title_Start Title_End Content_Start Content_End ";

std::string Cat(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

constexpr std::string_view kPagedProps = "db_count page pn currentPage sql totalPut TotalPages";
constexpr std::string_view kRuleFormProps =
    "conn connstr rs Image_Start Image_End Url_Filtration V_Url Title_Filtration Content_Start "
    "Content_End Content_Filtration";
constexpr std::string_view kIncludeWriterProps =
    "conn connstr rs fso qtemplate qsearch gather_web_list qhtml";

void AddAccessAndCatalogueRows(ClassTable& t) {
  using A = Args;
  t.push_back(Row(1, "inc\\code.asp", A::kNone, "", {Own()}, {Proc("NumCode")}));
  t.push_back(Row(2, "inc\\md5.asp", A::kNone, "m_lOnBits m_l2Power", {},
                  Join({Proc("MD5")}, Md5Private())));
  t.push_back(Row(5, "sort_manage.asp", A::kSettings, "conn connstr rs",
                  {Prologue(), Connect(), Empty(), Own()}));
  t.push_back(Row(6, "sort_list.asp", A::kSettings, "conn connstr sort sort_id rs rsa",
                  {Prologue(), Connect(), Own(), Own(), WriteVariable("sort_id"),
                   WriteVariable("sort_id"), WriteVariable("sort"), Own()}));
  t.push_back(Row(7, "sort_batch_add.asp", A::kSettings, "conn connstr rs id sort sort_id locality",
                  {Prologue(), Connect(), Own(), Own(), WriteQueryString("sort_id"), Own()}));
  t.push_back(Row(8, "sort_batch_add_ok.asp", A::kSettings,
                  "conn connstr rs sort_id alphabetical_id sort_list",
                  {Prologue(), Connect(), Own()}, {Filtration(Cleaning::kCategory)}));
  t.push_back(Row(9, "sort_ok.asp", A::kSettings, "conn connstr", {Prologue(), Connect(), Own()},
                  {Proc("Add", "add"), Proc("Edit", "edit"), Proc("delete"), Proc("alldelete"),
                   Filtration(Cleaning::kCategory)}));
  t.push_back(Row(10, "keyword_manage.asp", A::kSettings,
                  Cat("conn connstr Keyword Time1 Time2 rs list_sql count_sql ", kPagedProps),
                  {Prologue(), Connect("QDB"), Own(), WriteVariable("Keyword"), Own("30")},
                  {Proc("showContent"), Proc("showpage")}));
  t.push_back(Row(11, "keyword_ok.asp", A::kSettings, "conn connstr",
                  {Prologue(), Connect("QDB"), Own()}, {Proc("delete"), Proc("alldelete")}));
  t.push_back(Row(12, "desktop.asp", A::kSettings, "",
                  {Prologue(), Empty(), Own(), Own("login_ip"), Own("login_time")}));
  t.push_back(Row(13, "admin_ok.asp", A::kSettings, "conn connstr m_lOnBits m_l2Power rs password",
                  {Prologue(), Connect(), Empty(), Own()},
                  Join({Proc("MD5"), Filtration(Cleaning::kAccount)}, Md5Private())));
  t.push_back(Row(14, "db_search.asp", A::kSettings,
                  Cat("conn connstr Time1 Time2 rs Keyword action where_sql ", kPagedProps),
                  {Prologue(), Connect(), Own(), WriteVariable("Keyword"), Own("20")},
                  {Proc("showContent"), Filtration(Cleaning::kSearch), Proc("showpage")}));
  t.push_back(Row(15, "conn.asp", A::kNone, "conn connstr DB", {Connect("DB")}));
  t.push_back(Row(16, "connstr.asp", A::kNone, "conn connstr QDB", {Connect("QDB")}));
  t.push_back(Row(17, "db_ok.asp", A::kSettings, "conn connstr", {Prologue(), Connect(), Own()},
                  {Proc("delete"), Proc("alldelete")}));
  t.push_back(Row(18, "login.asp", A::kSettings,
                  "conn connstr m_lOnBits m_l2Power rs username password verifyid id",
                  {CopyAndConnect(), Empty(), Own()},
                  Join({Proc("MD5"), Filtration(Cleaning::kAccount)}, Md5Private())));
  t.push_back(
      Row(19, "db_add.asp", A::kSettings, "conn connstr", {Prologue(), Connect(), Empty()}));
  t.push_back(Row(20, "db_edit_ok.asp", A::kSettings, "conn connstr rs id Content Url",
                  {Prologue(), Connect(), Own()}, {Filtration(Cleaning::kRecord)}));
  t.push_back(Row(21, "create_all.asp", A::kSettings, "", {Prologue(), Empty()}));
  t.push_back(Row(22, "create_sort.asp", A::kSettings, "conn connstr rs",
                  {Prologue(), Connect(), Empty(), Own()}));
  t.push_back(Row(23, "create_sort_two_ok.asp", A::kSettings,
                  "conn connstr rs id sort db_list fso qtemplate quorvalen qhtml",
                  {Prologue(), Connect(), Own()}));
  t.push_back(Row(25, "gather_list_web_add.asp", A::kSettings, "", {Prologue(), Empty()}));
  t.push_back(Row(26, "create_sort_one_ok.asp", A::kSettings,
                  "conn connstr rs rsa id sort sort_list fso qtemplate quorvalen qhtml",
                  {Prologue(), Connect(), Own()}));
  t.push_back(Row(27, "create_sort_one_instruction.asp", A::kSettings, "conn connstr nn id",
                  {Prologue(), Connect(), Own()}, {Proc("create_sort_two")}));
  t.push_back(Row(28, "db_manage.asp", A::kSettings, "", {Prologue(), Empty()}));
  t.push_back(Row(29, "db_manage_ok.asp", A::kSettings, "conn connstr",
                  {Prologue(), Connect(), Own()}, {Proc("del"), Proc("del_url")}));
  t.push_back(Row(30, "db_list.asp", A::kSettings, Cat("conn connstr Time1 Time2 rs ", kPagedProps),
                  {Prologue(), Connect(), Empty(), Own("20")},
                  {Proc("showContent"), Proc("showpage")}));
}

void AddGatheringRows(ClassTable& t) {
  using A = Args;
  t.push_back(Row(31, "gather_list_web_add_ok.asp", A::kSettings, kRuleFormProps,
                  {Prologue(), Connect(), Own()}, {Filtration(Cleaning::kQuoteDoubling)}));
  t.push_back(Row(32, "gather_list_web_edit.asp", A::kSettings, "conn connstr rs id",
                  {Prologue(), Connect(), Own()}, {Filtration(Cleaning::kQuoteUndoubling)}));
  t.push_back(Row(33, "gather_list_web_edit_ok.asp", A::kSettings,
                  "conn connstr rs id Image_Start Image_End Url_Filtration V_Url Title_Filtration "
                  "Content_Start Content_End Content_Filtration",
                  {Prologue(), Connect(), Own()}, {Filtration(Cleaning::kQuoteDoubling)}));
  t.push_back(Row(34, "gather_list_web_ok.asp", A::kSettings, "conn connstr",
                  {Prologue(), Connect(), Own()}, {Proc("delete")}));
  t.push_back(Row(35, "gather_list_web_manage.asp", A::kSettings, "conn connstr rs id web",
                  {Prologue(), Connect(), Empty(), Own()}));
  t.push_back(Row(36, "gather_list_web_update.asp", A::kSettings, kIncludeWriterProps,
                  {Prologue(), Connect(), Own()}));
  t.push_back(Row(
      37, "gather_list_web_verify.asp", A::kListRule,
      Cat(kListRuleProps,
          "Keyword Page_Start Page_End N SN CurrentLocation G_Url Html ImageStart "
          "ImageEnd ImageText UrlStart UrlEnd UrlText TitleStart TitleEnd TitleText "
          "ContentStart ContentEnd ContentText Word"),
      {OwnWithArguments(), WriteVariable("web"), WriteVariable("Keyword"), WriteQueryString("id")},
      {Filtration(Cleaning::kMarkup), Proc("DefinedFiltration"), Proc("GetHTTPPage"),
       Proc("BytesToBstr"), Proc("GBToUTF8")}));
  t.push_back(Row(38, "gather_id_web_manage.asp", A::kSettings, "conn connstr rs id web range",
                  {Prologue(), Connect(), Empty(), Own()}));
  t.push_back(Row(39, "db_add_ok.asp", A::kSettings, "conn connstr rs Content Url",
                  {Prologue(), Connect(), Own()}, {Filtration(Cleaning::kRecord)}));
  t.push_back(Row(40, "admin.asp", A::kSettings, "", {Prologue(), Empty(), Own()}));
  t.push_back(Row(41, "gather_id_web_update.asp", A::kSettings, kIncludeWriterProps,
                  {Prologue(), Connect(), Own()}));
  t.push_back(Row(42, "gather_id_web_ok.asp", A::kSettings, "conn connstr",
                  {Prologue(), Connect(), Own()}, {Proc("delete")}));
  t.push_back(Row(43, "gather_id_web_verify.asp", A::kIdRule,
                  Cat(kIdRuleProps,
                      "ID_Start ID_End N G_Url Html TitleStart TitleEnd TitleText ContentStart "
                      "ContentEnd ContentText"),
                  {OwnWithArguments(), WriteVariable("web"), WriteQueryString("id")},
                  {Filtration(Cleaning::kMarkup, "Filtration"), Proc("GetHTTPPage"),
                   Proc("BytesToBstr"), Proc("GetText")}));
  t.push_back(Row(47, "gather_id_web_add_ok.asp", A::kSettings,
                  "conn connstr rs Content_Start Content_End", {Prologue(), Connect(), Own()},
                  {Filtration(Cleaning::kQuoteDoubling)}));
  t.push_back(Row(48, "gather_id_web_add.asp", A::kSettings, "", {Prologue(), Empty()}));
  t.push_back(Row(49, "gather_id_web_edit.asp", A::kSettings, "conn connstr rs id",
                  {Prologue(), Connect(), Own()}, {Filtration(Cleaning::kQuoteUndoubling)}));
  t.push_back(Row(50, "gather_id_web_edit_ok.asp", A::kSettings,
                  "conn connstr rs id Content_Start Content_End", {Prologue(), Connect(), Own()},
                  {Filtration(Cleaning::kQuoteDoubling)}));
  t.push_back(Row(52, "gather_id_db.asp", A::kSettings, "conn connstr rs id web",
                  {Prologue(), Connect(), Own(), WriteVariable("web"), WriteVariable("id")}));
  t.push_back(Row(53, "gather_id_db_ok.asp", A::kIdRule,
                  Cat(kIdRuleProps,
                      "conn connstr id ID_Start ID_End DB_Num G_Url Html TitleStart TitleEnd "
                      "TitleText ContentStart ContentEnd ContentText rs"),
                  {OwnWithArguments()},
                  {Proc("Add"), Proc("Edit"), Filtration(Cleaning::kMarkup, "Filtration"),
                   Proc("GetHTTPPage"), Proc("BytesToBstr"), Proc("GetText")}));
  t.push_back(
      Row(54, "gather_list_db_ok.asp", A::kListRule,
          Cat(kListRuleProps,
              "conn connstr id Keyword Page_Start Page_End SN CurrentLocation G_Url Html "
              "ImageStart ImageEnd ImageText UrlStart UrlEnd UrlText TitleStart TitleEnd "
              "TitleText ContentStart ContentEnd ContentText Word rs"),
          {OwnWithArguments()},
          {Proc("Add"), Proc("Edit"), Filtration(Cleaning::kMarkup), Proc("DefinedFiltration"),
           Proc("GetHTTPPage"), Proc("BytesToBstr"), Proc("GBToUTF8")}));
}

void AddPublishingAndFrameRows(ClassTable& t) {
  using A = Args;
  t.push_back(Row(56, "create_sort_list.asp", A::kSettings, "conn connstr sort sort_id rsa rs",
                  {Prologue(), Connect(), Own(), WriteVariable("sort"), Own()}));
  t.push_back(
      Row(57, "create_sort_two_instruction.asp", A::kSettings, "nn id", {Prologue(), Own()}));
  t.push_back(Row(58, "create_all_instruction.asp", A::kSettings, "conn connstr rs",
                  {Prologue(), Connect(), Own()}, {Proc("create_sort_two")}));
  t.push_back(Row(59, "login_out.asp", A::kSettings, "", {OwnWithArguments()}));
  t.push_back(
      Row(61, "db_edit.asp", A::kSettings, "conn connstr rs id", {Prologue(), Connect(), Own()}));
  t.push_back(Row(64, "login_verify.asp", A::kNone, "Admin_Session", {Guard()}));
  t.push_back(Row(65, "", A::kNone, "", {}));
  t.push_back(Row(66, "gather_list_db.asp", A::kSettings, "conn connstr rs id web",
                  {Prologue(), Connect(), Own(), WriteVariable("web"), WriteVariable("id")}));
}

}  // namespace

void AddPageRows(ClassTable& table) {
  AddAccessAndCatalogueRows(table);
  AddGatheringRows(table);
  AddPublishingAndFrameRows(table);
}

}  // namespace brisvane::rows
