#include "rule_form_rows.h"

namespace brisvane::gathering::rules {
namespace {

using C = Control;

// Help lines. The example addresses are of no real site.
constexpr std::string_view kUrlHelp[] = {"网站主域网址，例如：http://www.example.com/；"};
constexpr std::string_view kListGatherUrlHelp[] = {
    "例如：http://www.example.com/search.asp?keyword=[keyword]&amp;page=[page]；",
    "注：[keyword]表示关键词参数，[page]表示页码参数；"};
constexpr std::string_view kIdGatherUrlHelp[] = {"例如：http://www.example.com/html/[id].html；",
                                                 "注：[id]表示ID编号参数；"};
constexpr std::string_view kErrorHtmlHelp[] = {"1、找不到数据报错HTML代码标识；",
                                               "2、找不到数据才会出现的独特HTML标识； "};
constexpr std::string_view kCycBorderHelp[] = {
    "1、每一条采集信息之间的循环HTML代码标识，循环标识必须在采集信息以上的HTML代码标识；",
    "2、每一条采集信息以上必须包含的HTML代码标识；"};
constexpr std::string_view kImageStartHelp[] = {"1、图片开始HTML代码标识； ",
                                                "2、在循环标识以下的HTML代码标识；"};
constexpr std::string_view kImageEndHelp[] = {"1、图片结束HTML代码标识； ",
                                              "2、在图片开始标识以下的HTML代码标识；"};
constexpr std::string_view kUrlStartHelp[] = {"1、网址开始HTML代码标识； ",
                                              "2、在图片结束以下的HTML代码标识；"};
constexpr std::string_view kUrlEndHelp[] = {"1、网址结束HTML代码标识； ",
                                            "2、在网址开始标识以下的HTML代码标识；"};
constexpr std::string_view kFilterSeparatorLine =
    "2、每一个过滤的HTML代码标识使用\u201C,\u201D符号分隔，注意\u201C,\u201D是小写；";
constexpr std::string_view kUrlFiltrationHelp[] = {"1、过滤采集网址中的HTML代码标识；",
                                                   kFilterSeparatorLine};
constexpr std::string_view kVUrlHelp[] = {
    "当采集目标网址为虚拟路径，例如：html/1000.html，",
    "在此项目填写前端网址，例如：http://www.example.com/；",
    "填写后采集网址为绝对路径：http://www.example.com/html/1000.html；"};
constexpr std::string_view kTitleStartHelp[] = {"1、标题开始HTML代码标识； ",
                                                "2、在网址结束标识以下的HTML代码标识；"};
constexpr std::string_view kTitleEndHelp[] = {"1、标题结束HTML代码标识； ",
                                              "2、在标题开始标识以下的HTML代码标识；"};
constexpr std::string_view kTitleFiltrationHelp[] = {"1、过滤采集标题中的HTML代码标识；",
                                                     kFilterSeparatorLine};
constexpr std::string_view kContentStartHelp[] = {"1、描述开始HTML代码标识； ",
                                                  "2、在标题结束标识以下的HTML代码标识；"};
constexpr std::string_view kContentEndHelp[] = {"1、描述结束HTML代码标识； ",
                                                "2、在描述开始标识以下的HTML代码标识；"};
constexpr std::string_view kContentFiltrationHelp[] = {"1、过滤采集描述中的HTML代码标识；",
                                                       kFilterSeparatorLine};
constexpr std::string_view kIdTitleStartHelp[] = {"标题开始HTML代码标识； "};
constexpr std::string_view kIdTitleEndHelp[] = {"标题结束HTML代码标识；"};
constexpr std::string_view kIdContentStartHelp[] = {"描述开始HTML代码标识；"};
constexpr std::string_view kIdContentEndHelp[] = {"描述结束HTML代码标识；"};

constexpr std::string_view kNextPageNote =
    "* 注：例如：第一页URL是page=1，第二页URL是page=2就是1进制；";
constexpr std::string_view kCycBorderSnNote =
    "* 注：循环项目起始数值，通常是0或1，不是全部网站都使用此数值，默认是1；";

constexpr FormRow kWebRow = {"网站名称：", "web", C::kText, 0, 0, "*", {}};
constexpr FormRow kUrlRow = {"网站网址：", "url", C::kText, 0, 0, "*", kUrlHelp};
constexpr FormRow kCharsetRow = {"网页编码：", "charset", C::kCharsetSelect, 0, 0, "", {}};
constexpr FormRow kErrorHtmlRow = {"报错标识：", "error_html",  C::kTextArea, 0, 0,
                                   "*",          kErrorHtmlHelp};

constexpr FormRow kListRows[] = {
    kWebRow,
    kUrlRow,
    {"采集网址：", "gather_url", C::kText, 70, 0, "*", kListGatherUrlHelp},
    {"翻页进制：", "next_page", C::kText, 5, 5, kNextPageNote, {}},
    kCharsetRow,
    kErrorHtmlRow,
    {"循环标识：", "cyc_border", C::kTextArea, 0, 0, "*", kCycBorderHelp},
    {"循环始数：", "cyc_border_sn", C::kText, 5, 5, kCycBorderSnNote, {}},
    {"图片开始：", "image_start", C::kTextArea, 0, 0, "", kImageStartHelp},
    {"图片结束：", "image_end", C::kTextArea, 0, 0, "", kImageEndHelp},
    {"网址开始：", "url_start", C::kTextArea, 0, 0, "*", kUrlStartHelp},
    {"网址结束：", "url_end", C::kTextArea, 0, 0, "*", kUrlEndHelp},
    {"网址过滤：", "url_filtration", C::kTextArea, 0, 0, "", kUrlFiltrationHelp},
    {"虚拟路径：", "v_url", C::kText, 60, 0, "", kVUrlHelp},
    {"标题开始：", "title_start", C::kTextArea, 0, 0, "*", kTitleStartHelp},
    {"标题结束：", "title_end", C::kTextArea, 0, 0, "*", kTitleEndHelp},
    {"标题过滤：", "title_filtration", C::kTextArea, 0, 0, "", kTitleFiltrationHelp},
    {"描述开始：", "content_start", C::kTextArea, 0, 0, "", kContentStartHelp},
    {"描述结束：", "content_end", C::kTextArea, 0, 0, "", kContentEndHelp},
    {"描述过滤：", "content_filtration", C::kTextArea, 0, 0, "", kContentFiltrationHelp},
};

constexpr FormRow kIdRows[] = {
    kWebRow,
    kUrlRow,
    {"采集网址：", "gather_url", C::kText, 70, 0, "*", kIdGatherUrlHelp},
    kCharsetRow,
    kErrorHtmlRow,
    {"标题开始：", "title_start", C::kTextArea, 0, 0, "*", kIdTitleStartHelp},
    {"标题结束：", "title_end", C::kTextArea, 0, 0, "*", kIdTitleEndHelp},
    {"描述开始：", "content_start", C::kTextArea, 0, 0, "", kIdContentStartHelp},
    {"描述结束：", "content_end", C::kTextArea, 0, 0, "", kIdContentEndHelp},
};

constexpr RequiredField kListRequired[] = {
    {"web", "请输入网站名称！"},
    {"url", "请输入网站网址！"},
    {"gather_url", "请输入采集网址！"},
    {"next_page", "请输入翻页进制！"},
    {"error_html", "请输入报错HTML标识！"},
    {"cyc_border", "请输入循环标识！"},
    {"cyc_border_sn", "请输入循环始数！"},
    {"url_start", "请输入网址开始HTML标识！"},
    {"url_end", "请输入网址结束HTML标识！"},
    {"title_start", "请输入标题开始HTML标识！"},
    {"title_end", "请输入标题结束HTML标识！"},
};

constexpr RequiredField kIdRequired[] = {
    {"web", "请输入网站名称！"},
    {"url", "请输入网站网址！"},
    {"gather_url", "请输入采集网址！"},
    {"error_html", "请输入报错HTML标识！"},
    {"title_start", "请输入标题开始HTML标识！"},
    {"title_end", "请输入标题结束HTML标识！"},
};

constexpr FormText kListForm = {"采集信息管理 - 列表采集网站修改", kListRows, kListRequired};
constexpr FormText kIdForm = {"采集信息管理 - 编号采集网站修改", kIdRows, kIdRequired};

constexpr CharsetOption kCharsets[] = {
    {"utf-8", "Unicode(UTF-8)"},
    {"gb2312", "简体中文(GB2312)"},
    {"big5", "繁体中文(Big5)"},
    {"iso-8859-1", "西欧"},
};

constexpr std::string_view kNotes[] = {
    "采集网站设置说明：",
    "1、把采集网页的源代码标识复制到采集规则中；",
    "2、选择正确的网页编码；",
    "4、一般情况下开始标识字符字数码必须大于结束标识字符数，否则错误；",
};

}  // namespace

const FormText& EditFormText(const RuleKind& kind) { return kind.has_range ? kIdForm : kListForm; }

std::span<const CharsetOption> CharsetOptions() { return kCharsets; }

std::span<const std::string_view> FormNotes() { return kNotes; }

}  // namespace brisvane::gathering::rules
