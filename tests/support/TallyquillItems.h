#pragma once

#include "SystemCharacterSet.h"
#include "VersionInfo.h"

#include <gtest/gtest.h>

// What TVersionInfo gives for the resource of tests/data/Tallyquill.rc, on
// any platform: the items of its first table and its flags. The language
// (item 0) is named by each platform in its own words, and the text comes in
// each platform's character set of the version calls.
inline void expectTallyquillItems(TVersionInfo& info)
{
    EXPECT_EQ(platform::fromSystemCharacterSet(info.GetVersionString(1)), "Quill \u00a9 Feder GmbH");
    EXPECT_EQ(platform::fromSystemCharacterSet(info.GetVersionString(2)), "Tallyquill \"Z\u00e4hlwerk\" Bibliothek");
    EXPECT_EQ(info.GetVersionString(3), "3.14.0.2718");
    EXPECT_EQ(info.GetVersionString(5), "");
    EXPECT_EQ(info.GetVersionString(8), "Tallyquill");
    EXPECT_EQ(info.GetVersionString(10), "erste\tZeile\nzweite Zeile");
    // Flags 0x2A under the mask 0x3D.
    const bool expected[] = {false, true, false, true, false, true};
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(info.GetFileFlag(n), expected[n]) << "flag " << n;
}
