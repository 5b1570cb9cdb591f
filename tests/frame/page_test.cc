// Page objects: creation and termination order, the per-thread binding of
// the host objects, late binding by name, and the error trap with its log.
#include "frame/page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "frame/global.h"
#include "tests/support/error_of.h"
#include "tests/support/fake_host.h"
#include "tests/support/files.h"

namespace brisvane {
namespace {

using testing::FakeHost;
using testing::TempDir;

void WriteHello(Page&, const BlockSlot& slot, std::span<Variant>) {
  global::HostResponse().Write(slot.param);
}

void FailPlainly(Page&, const BlockSlot&, std::span<Variant>) {
  throw ScriptError(kErrTypeMismatch, "Type mismatch");
}

void CallsFailingProcedure(Page& page, const BlockSlot&, std::span<Variant>) {
  global::HostResponse().Write("before;");
  Variant r = page.Call("broken");
  global::HostResponse().Write("after:" + CStr(r));
}

void CallsEndingProcedure(Page& page, const BlockSlot&, std::span<Variant>) {
  page.Call("ender");
  global::HostResponse().Write("never");
}

void Broken(Page&, std::span<Variant>, Variant& result) {
  result = "partial";
  RaiseRuntime(kErrDivisionByZero);
}

void Ender(Page&, std::span<Variant>, Variant&) {
  global::HostResponse().Write("bye");
  EndResponse();
}

void Doubles(Page&, std::span<Variant> args, Variant& result) {
  args[0] = CLng(args[0]) * 2;
  result = args[0];
}

void CopyArgs(Page& page, const BlockSlot&, std::span<Variant> args) {
  for (size_t i = 0; i < args.size(); ++i) global::AssignParameter(args[i], page.Prop(i));
}

PageClass TestClass(int number, std::string page) {
  PageClass c;
  c.number = number;
  c.page = std::move(page);
  c.properties = {"alpha", "Beta"};
  c.blocks = {BlockSlot{&CopyArgs, {}, true},   BlockSlot{&WriteHello, "hello;"},
              BlockSlot{&FailPlainly},          BlockSlot{&CallsFailingProcedure},
              BlockSlot{&CallsEndingProcedure}, BlockSlot{nullptr}};
  c.procedures = {ProcEntry{"broken", &Broken, "Broken"}, ProcEntry{"ender", &Ender},
                  ProcEntry{"Doubles", &Doubles}, ProcEntry{"secret", &Doubles, {}, true},
                  ProcEntry{"later", nullptr}};
  return c;
}

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override { global::ClearLastPageObject(); }
  void TearDown() override { global::ClearLastPageObject(); }

  TempDir dir_;
  FakeHost host_{dir_.path()};
  PageClass a_class_ = TestClass(91, "\\admin\\a.asp");
  PageClass b_class_ = TestClass(92, "\\admin\\b.asp");
};

TEST_F(PageTest, ReplacingTheLastPageObjectTerminatesItBeforeTheNewOneBinds) {
  auto scope = host_.Bind();
  auto a = Page::Create(a_class_);
  a->RunBlock(2, {});
  std::weak_ptr<Page> weak_a = a;
  a.reset();
  EXPECT_FALSE(weak_a.expired());  // lives on as the thread's last page object
  auto b = Page::Create(b_class_);
  EXPECT_TRUE(weak_a.expired());
  EXPECT_TRUE(global::HasHostObjects());
  b->RunBlock(2, {});
  EXPECT_EQ(host_.response->body, "hello;hello;");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(PageTest, ReleasingTheOlderOfTwoPagesUnbindsTheThread) {
  auto scope = host_.Bind();
  auto a = Page::Create(a_class_);
  auto b = Page::Create(b_class_);
  a.reset();  // not the last page object: terminates now
  EXPECT_FALSE(global::HasHostObjects());
  b->RunBlock(2, {});
  EXPECT_EQ(host_.response->body, "");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\b.asp, InitFunction2: Object required"), std::string::npos);
  // A further creation binds again.
  auto c = Page::Create(a_class_);
  b->RunBlock(2, {});
  EXPECT_EQ(host_.response->body, "hello;");
}

TEST_F(PageTest, ReleasingTheNewerOfTwoPagesFirstChangesNothing) {
  auto scope = host_.Bind();
  auto a = Page::Create(a_class_);
  auto b = Page::Create(b_class_);
  std::weak_ptr<Page> weak_b = b;
  b.reset();
  EXPECT_FALSE(weak_b.expired());
  a->RunBlock(2, {});
  weak_b.lock()->RunBlock(2, {});
  EXPECT_EQ(host_.response->body, "hello;hello;");
}

TEST_F(PageTest, WithoutObjectContextBlocksFailAndLogWithoutSignal) {
  auto page = Page::Create(a_class_);  // no call scope: created outside a request
  EXPECT_FALSE(global::HasHostObjects());
  EXPECT_NO_THROW(page->RunBlock(2, {}));
  EXPECT_EQ(dir_.LogLines().size(), 1u);
}

TEST_F(PageTest, PropertiesStartEmptyAndAreReachedByNameInAnyCase) {
  auto scope = host_.Bind();
  auto page = Page::Create(a_class_);
  EXPECT_TRUE(page->GetProperty("ALPHA").IsEmpty());
  page->LetProperty("beta", Variant("x"));
  EXPECT_EQ(CStr(page->Invoke("BETA", {})), "x");
  Variant arg = 21;
  EXPECT_EQ(CLng(page->Invoke("doubles", std::span(&arg, 1))), 42);
  EXPECT_EQ(CLng(arg), 42);  // arguments go by reference

  auto missing = [&](std::string_view name) {
    return testing::ErrorOf([&] { page->Invoke(name, {}); });
  };
  EXPECT_EQ(missing("InitFunction6"), kErrNoMember);  // not built yet
  EXPECT_EQ(missing("InitFunction7"), kErrNoMember);
  EXPECT_EQ(missing("later"), kErrNoMember);
  EXPECT_EQ(missing("secret"), kErrNoMember);  // private
  EXPECT_EQ(missing("gamma"), kErrNoMember);
  EXPECT_EQ(page->Call("secret", arg).IsEmpty(), false);  // the page's own code reaches it
}

TEST_F(PageTest, DigestTablesAreTheOnlyNonEmptyProperties) {
  auto scope = host_.Bind();
  PageClass md5 = a_class_;
  md5.properties = {"x", "m_lOnBits", "m_l2Power"};
  md5.md5_tables = true;
  auto page = Page::Create(md5);
  EXPECT_TRUE(page->Prop("x").IsEmpty());
  for (const char* name : {"m_lOnBits", "m_l2Power"}) {
    ASSERT_TRUE(page->Prop(name).IsArray());
    EXPECT_EQ(page->Prop(name).Items().size(), 31u);
    EXPECT_TRUE(page->Prop(name)[30].IsEmpty());
  }
}

TEST_F(PageTest, AssignParameterCopiesValuesAndSharesObjects) {
  auto scope = host_.Bind();
  auto page = Page::Create(a_class_);
  auto other = Page::Create(b_class_);
  Variant args[2] = {Variant("text"), Variant(other)};
  page->RunBlock(1, args);
  args[0] = "changed";
  EXPECT_EQ(CStr(page->Prop("alpha")), "text");
  EXPECT_EQ(page->Prop("Beta").AsObject().get(), other.get());
}

TEST(VarLenTest, LengthOfTheTextForm) {
  EXPECT_EQ(CLng(global::VarLen(Variant())), 0);
  EXPECT_TRUE(global::VarLen(Variant::Null()).IsNull());
  EXPECT_EQ(CLng(global::VarLen(Variant(12345))), 5);
  EXPECT_EQ(CLng(global::VarLen(Variant("abc"))), 3);
  EXPECT_EQ(CLng(global::VarLen(Variant("中文"))), 2);
  EXPECT_EQ(CLng(global::VarLen(Variant(0.5))), 3);
}

TEST_F(PageTest, OrdinaryFailureLogsOneLineAndTheHostGoesOn) {
  auto scope = host_.Bind();
  auto page = Page::Create(a_class_);
  EXPECT_NO_THROW(page->Invoke("InitFunction3", {}));
  EXPECT_NO_THROW(page->Invoke("InitFunction2", {}));
  EXPECT_EQ(host_.response->body, "hello;");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  // Local date-time text, four spaces, label, description.
  const std::regex shape(R"(\d{4}/\d{1,2}/\d{1,2}( \d{1,2}:\d\d:\d\d)?    )"
                         R"(\\admin\\a\.asp, InitFunction3: Type mismatch)");
  EXPECT_TRUE(std::regex_match(lines[0], shape)) << lines[0];
}

TEST_F(PageTest, FailingProcedureLogsItsOwnLabelAndTheBlockGoesOn) {
  auto scope = host_.Bind();
  auto page = Page::Create(a_class_);
  page->RunBlock(4, {});
  EXPECT_EQ(host_.response->body, "before;after:partial");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\a.asp, Broken: Division by zero"), std::string::npos);
}

TEST_F(PageTest, EndedResponsePassesEveryTrapUnlogged) {
  auto scope = host_.Bind();
  auto page = Page::Create(a_class_);
  try {
    page->Invoke("InitFunction5", {});
    FAIL() << "the block call must fail with the end-of-response signal";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.number(), -13572468);
  }
  EXPECT_EQ(host_.response->body, "bye");
  EXPECT_TRUE(host_.response->ended);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(PageTest, LogAppendsEndsLinesWithCrLfAndSurvivesAnUnwritableFolder) {
  auto scope = host_.Bind();
  auto page = Page::Create(a_class_);
  { std::ofstream(dir_.path() + "/AspToDllLog.Log", std::ios::binary) << "old line\r\n"; }
  page->RunBlock(3, {});
  page->RunBlock(3, {});
  const std::string content = testing::ReadFileBytes(dir_.path() + "/AspToDllLog.Log");
  EXPECT_EQ(content.rfind("old line\r\n", 0), 0u);
  EXPECT_EQ(dir_.LogLines().size(), 3u);
  EXPECT_EQ(content.substr(content.size() - 2), "\r\n");

  // A folder the log cannot be written in (one that does not exist; a
  // read-only one would not stop a test run as root).
  global::SetComponentFolder(dir_.path() + "/missing/folder");
  EXPECT_NO_THROW(page->RunBlock(3, {}));
  page->RunBlock(2, {});
  EXPECT_EQ(host_.response->body, "hello;");
  global::SetComponentFolder(dir_.path());
}

}  // namespace
}  // namespace brisvane
