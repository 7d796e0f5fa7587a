#pragma once
// A fresh product for command tests (see ProductFixture), torn down with the command line and queued
// input cleared and every callback forgotten.

#include "support/ProductFixture.h"

namespace mvtest {

class CommandsFixture : public ProductFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace mvtest
