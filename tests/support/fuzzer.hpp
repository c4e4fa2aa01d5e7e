#pragma once
#include <functional>
#include <string>
#include <string_view>

/// Hands `read` damaged copies of `sample`, the same ones on every run, and stops at the first failure of the test.
/// Meanwhile logged errors do not fail the test. Gives how many copies drew one.
int fuzz(std::string_view sample, int usualRounds, const std::function<void(const std::string& damaged)>& read);
