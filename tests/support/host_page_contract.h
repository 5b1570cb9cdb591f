// Reading the repository's host pages and checking the contract each keeps
// with the page class it names: the class directive, and every block of
// the class called once, in order, the first with its arguments.
#ifndef BRISVANE_TESTS_SUPPORT_HOST_PAGE_CONTRACT_H_
#define BRISVANE_TESTS_SUPPORT_HOST_PAGE_CONTRACT_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisvane::testing {

// A file of the repository's site folder, `relative` to it, as bytes.
std::string RepositorySiteFile(const std::string& relative);
// A host page of the repository's admin folder, as bytes.
std::string AdminPage(const std::string& file);

// The class number of the page directive; 0 when there is none.
int DirectiveClass(const std::string& page);
// The block numbers called, in page order, with the arguments of each
// (blanks around them trimmed; "" for none).
std::vector<std::pair<int, std::string>> BlockCalls(const std::string& page);

// Names as a host page passes them: joined with ", ".
std::string ArgumentList(const std::vector<std::string_view>& names);
// The 13 settings by name, as a host page hands them to its first block.
std::string SettingsArguments();

// The page opens with the directive of class `class_number` and calls
// every block of that class once, in order: `first_arguments` to the first,
// nothing to the others. Every block of the class is built.
void ExpectCallsEveryBlockInOrder(const std::string& page, int class_number,
                                  const std::string& first_arguments);

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_HOST_PAGE_CONTRACT_H_
