#pragma once
// Work cut short by a kill at a chosen moment, as an abnormal end of the host cuts it: the work runs in
// a child process, which says when it is under way, and is killed that long after.

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace mvtest {

// Runs work in a child process and kills it delayMicroseconds after the child calls the ready callback
// it is handed. The work never returns by itself (it loops until killed, and _exits on a failure);
// a child that could not get ready or ended by itself fails the test.
void KillWhileRunning(const std::function<void(const std::function<void()>& ready)>& work, int delayMicroseconds);

// A kill moment is named by its delay after the child is ready: "After300Microseconds".
std::string KillMomentName(const ::testing::TestParamInfo<int>& info);

} // namespace mvtest
