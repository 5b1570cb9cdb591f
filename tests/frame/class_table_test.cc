// The class table: every page class by program identifier, its property
// list, where the shared blocks sit, the error labels, and the pages made
// only of shared blocks.
#include "frame/class_table.h"

#include <algorithm>
#include <map>
#include <set>

#include "frame/class_rows.h"
#include "frame/frame_blocks.h"
#include "frame/site_settings.h"
#include "gathering/run_pages.h"
#include "tests/frame/component_fixture.h"
#include "values/text.h"

namespace brisvane {
namespace {

using testing::ComponentTest;

const std::set<int> kUnused = {3, 4, 24, 44, 45, 46, 51, 55, 60, 62, 63};

class ClassTableTest : public ComponentTest {};

// The shared block a slot runs; nullptr for a page's own block.
BlockFn SharedBlockOf(const BlockSlot& slot) {
  const BlockFn* fn = slot.body.target<BlockFn>();
  return fn ? *fn : nullptr;
}

TEST_F(ClassTableTest, EveryClassIsCreatableAndNoneUnderTheUnusedNumbers) {
  std::set<int> numbers;
  for (const PageClass& cls : ComponentClasses()) numbers.insert(cls.number);
  EXPECT_EQ(numbers.size(), 55u);
  EXPECT_EQ(ComponentClasses().size(), 55u);
  for (int n = 0; n <= 67; ++n) {
    const std::string prog_id = "Brisvane.Class" + std::to_string(n);
    const bool expected = n >= 1 && n <= 66 && !kUnused.count(n);
    EXPECT_EQ(numbers.count(n) != 0, expected) << n;
    if (expected) {
      auto page = std::dynamic_pointer_cast<Page>(CreateObjectByProgId(prog_id));
      ASSERT_NE(page, nullptr) << prog_id;
      EXPECT_EQ(page->TypeName(), "Class" + std::to_string(n));
    } else {
      try {
        CreateObjectByProgId(prog_id);
        ADD_FAILURE() << prog_id << " must not exist";
      } catch (const ScriptError& e) {
        EXPECT_EQ(e.number(), kErrCannotCreate);
      }
    }
  }
  EXPECT_NE(CreateObjectByProgId("brisvane.class5"), nullptr);  // any letter case
}

TEST_F(ClassTableTest, PropertyListsFollowTheSettingsAndRuleValues) {
  const PageClass* c37 = FindClass(ComponentClasses(), 37);
  ASSERT_EQ(c37->properties.size(), 13u + 41u);
  EXPECT_EQ(c37->properties[13], "web");
  EXPECT_EQ(c37->properties.back(), "Word");
  EXPECT_TRUE(std::equal(gathering::kListRuleValueNames.begin(),
                         gathering::kListRuleValueNames.end(), c37->properties.begin() + 13));

  const PageClass* c12 = FindClass(ComponentClasses(), 12);
  EXPECT_TRUE(std::equal(c12->properties.begin(), c12->properties.end(), kSiteSettingNames.begin(),
                         kSiteSettingNames.end()));

  // conn and connstr follow the settings on connecting pages, the rule
  // values on the run pages.
  EXPECT_EQ(FindClass(ComponentClasses(), 5)->PropertyIndex("conn"), 13);
  EXPECT_EQ(FindClass(ComponentClasses(), 18)->PropertyIndex("connstr"), 14);
  EXPECT_EQ(FindClass(ComponentClasses(), 53)->PropertyIndex("conn"), 22);
  EXPECT_EQ(FindClass(ComponentClasses(), 54)->PropertyIndex("connstr"), 34);
  EXPECT_EQ(FindClass(ComponentClasses(), 54)->properties.back(), "rs");
  const PageClass* c53 = FindClass(ComponentClasses(), 53);
  EXPECT_TRUE(std::equal(gathering::kIdRuleValueNames.begin(), gathering::kIdRuleValueNames.end(),
                         c53->properties.begin() + 13));
  EXPECT_EQ(FindClass(ComponentClasses(), 15)->properties,
            (std::vector<std::string>{"conn", "connstr", "DB"}));
  EXPECT_EQ(FindClass(ComponentClasses(), 64)->properties,
            (std::vector<std::string>{"Admin_Session"}));
  EXPECT_TRUE(FindClass(ComponentClasses(), 65)->properties.empty());

  for (const PageClass& cls : ComponentClasses()) {
    std::set<std::string> seen;
    for (const std::string& p : cls.properties) {
      EXPECT_TRUE(seen.insert(text::LCase(p)).second) << cls.ClassName() << " " << p;
    }
  }
}

TEST_F(ClassTableTest, NewPagesHoldOnlyEmptyPropertiesButTheDigestTables) {
  for (const PageClass& cls : ComponentClasses()) {
    auto page = Create(cls.number);
    for (size_t i = 0; i < page->PropertyCount(); ++i) {
      const bool table = cls.properties[i] == "m_lOnBits" || cls.properties[i] == "m_l2Power";
      EXPECT_EQ(page->Prop(i).IsArray(), table) << cls.ClassName() << " " << cls.properties[i];
      if (!table) {
        EXPECT_TRUE(page->Prop(i).IsEmpty());
      }
    }
    EXPECT_EQ(cls.md5_tables, cls.number == 2 || cls.number == 13 || cls.number == 18);
  }
}

TEST_F(ClassTableTest, SharedBlocksSitWhereThePagesCallThem) {
  std::map<BlockFn, int> uses;
  std::vector<int> on_keyword_db;
  int procedures = 0;
  for (const PageClass& cls : ComponentClasses()) {
    for (const BlockSlot& b : cls.blocks) {
      if (const BlockFn fn = SharedBlockOf(b)) ++uses[fn];
      if (SharedBlockOf(b) == &ConnectBlock && b.param == "QDB") {
        on_keyword_db.push_back(cls.number);
      }
    }
    procedures += static_cast<int>(cls.blocks.size() + cls.procedures.size());
  }
  EXPECT_EQ(uses[&PagePrologue], 43);
  EXPECT_EQ(uses[&ConnectBlock], 36 + 2);  // and the two include classes
  EXPECT_EQ(uses[&EmptyBlock], 14);
  EXPECT_EQ(uses[&WriteVariableBlock], 13);
  EXPECT_EQ(uses[&WriteQueryStringBlock], 3);
  EXPECT_EQ(on_keyword_db, (std::vector<int>{10, 11, 16}));
  EXPECT_EQ(procedures, 268);  // every block and procedure that carries a trap
  for (const PageClass& cls : ComponentClasses()) {
    for (size_t i = 1; i < cls.blocks.size(); ++i) {
      EXPECT_NE(SharedBlockOf(cls.blocks[i]), &PagePrologue) << cls.ClassName();
      EXPECT_FALSE(cls.blocks[i].takes_arguments) << cls.ClassName();
    }
  }
}

TEST_F(ClassTableTest, LabelsNameThePageAndTheProcedureAsLogged) {
  struct Case {
    int number;
    const char* procedure;
    const char* label;
  };
  const Case cases[] = {
      {5, "InitFunction4", "\\admin\\sort_manage.asp, InitFunction4: "},
      {1, "NumCode", "\\admin\\inc\\code.asp, NumCode: "},
      {2, "md5_FF", "\\admin\\inc\\md5.asp, md5_FF: "},
      {18, "md5_FF", "\\admin\\login.asp, md5_FF: "},
      {9, "Add", "\\admin\\sort_ok.asp, add: "},
      {9, "Edit", "\\admin\\sort_ok.asp, edit: "},
      {43, "filtration", "\\admin\\gather_id_web_verify.asp, Filtration: "},
      {53, "filtration", "\\admin\\gather_id_db_ok.asp, Filtration: "},
      {54, "filtration", "\\admin\\gather_list_db_ok.asp, filtration: "},
      {53, "Add", "\\admin\\gather_id_db_ok.asp, Add: "},
  };
  for (const Case& c : cases) {
    const PageClass* cls = FindClass(ComponentClasses(), c.number);
    std::string_view name = c.procedure;
    for (const ProcEntry& p : cls->procedures) {
      if (p.name == c.procedure && !p.label.empty()) name = p.label;
    }
    auto page = Create(c.number);
    EXPECT_EQ(page->Label(name), c.label);
  }
}

TEST_F(ClassTableTest, UnbuiltMembersFailLikeMissingOnesAndPrivateOnesAreHidden) {
  // A row whose third block and Add procedure have no body.
  static const PageClass row = rows::Row(9, "sort_ok.asp", rows::Args::kSettings, "conn connstr",
                                         {rows::Prologue(), rows::Connect(), BlockSlot{}},
                                         {ProcEntry{"Add"}, rows::Filtration(Cleaning::kCategory)});
  auto page = Page::Create(row);
  EXPECT_EQ(HostCall(*page, "InitFunction3"), kErrNoMember);
  EXPECT_EQ(HostCall(*page, "Add"), kErrNoMember);
  EXPECT_EQ(HostCall(*page, "InitFunction4"), kErrNoMember);  // no such block
  Variant text = "a;b";
  EXPECT_EQ(CStr(page->Invoke("FILTRATION", std::span(&text, 1))), "ab");

  const PageClass* c13 = FindClass(ComponentClasses(), 13);
  const auto md5_ff = std::find_if(c13->procedures.begin(), c13->procedures.end(),
                                   [](const ProcEntry& p) { return p.name == "md5_FF"; });
  ASSERT_NE(md5_ff, c13->procedures.end());
  EXPECT_TRUE(md5_ff->is_private);
  EXPECT_EQ(c13->procedures[0].name, "MD5");
  EXPECT_FALSE(c13->procedures[0].is_private);
}

TEST_F(ClassTableTest, TheBuiltTableIsSoundAndAFaultyOneIsToldApart) {
  EXPECT_TRUE(ClassTableFaults(ComponentClasses()).empty());
  const ClassTable faulty = {
      rows::Using({"sort", "Sort_Id", "nosuch"},
                  rows::Row(6, "sort_list.asp", rows::Args::kSettings, "conn sort sort_id",
                            {rows::Prologue(), BlockSlot{}}, {ProcEntry{"showpage"}})),
      rows::Row(6, "sort_list.asp", rows::Args::kNone, "", {}),
  };
  EXPECT_EQ(
      ClassTableFaults(faulty),
      (std::vector<std::string>{"Class6: InitFunction2 has no body", "Class6: showpage has no body",
                                "Class6: no property nosuch", "Class6 twice"}));
}

TEST_F(ClassTableTest, FrameOnlyPagesGuardAndShowNothingOfTheirOwn) {
  LogIn();
  for (int number : {21, 25, 28, 48}) {
    SCOPED_TRACE(number);
    const PageClass* cls = FindClass(ComponentClasses(), number);
    ASSERT_EQ(cls->blocks.size(), 2u);
    EXPECT_TRUE(cls->procedures.empty());
    auto page = Create(number);
    EXPECT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
    EXPECT_EQ(HostCall(*page, "InitFunction2"), 0);
  }
  EXPECT_EQ(host_.response->body, "");
  EXPECT_TRUE(dir_.LogLines().empty());

  // Class65 has no page and no members: creating it only binds.
  auto bare = Create(65);
  EXPECT_TRUE(global::HasHostObjects());
  EXPECT_EQ(HostCall(*bare, "InitFunction1"), kErrNoMember);
}

}  // namespace
}  // namespace brisvane
