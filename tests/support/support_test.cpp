/*
 * Checks the support helpers against fixed examples: text encodings, dates, folder locks and file
 * hashes. The tests share no state, and those that touch the disk each make their own folder, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include "support/crypto.h"
#include "support/date_time.h"
#include "support/files.h"
#include "support/text.h"
#include "testing/folders.h"

using namespace support;

TEST(Text, Base64RoundTripsEveryPaddingAndRefusesOtherText) {
    // Lengths of 0, 1, 2, 4 and 5 bytes (ë takes two) leave every remainder by 3, so each form of
    // padding occurs.
    for (const std::string text : {"", "Z", "Zo", "Zoë", "Zoë!"}) {
        EXPECT_EQ(base64_decode(base64_encode(text)), text);
    }
    for (const char* malformed : {"abc", "a b!", "=", "=="}) {
        EXPECT_FALSE(base64_decode(malformed)) << malformed;
    }
}

TEST(Text, Utf8CountsPairsAndReplacesMalformedBytes) {
    EXPECT_EQ(utf16_length("aë€😀"), 5);
    EXPECT_EQ(encode_utf8(decode_utf8("aë€😀")), "aë€😀");
    // A lead byte without its follower costs one mark and spares the z after it; the last three
    // bytes give two marks, not three.
    EXPECT_EQ(decode_utf8("a\xC3z\xC0\xAF\xF0"), U"a\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(percent_encode("a/b ë~"), "a%2Fb%20%C3%AB~");
}

TEST(DateTime, ReadsWhatItWritesAndNothingElse) {
    EXPECT_EQ(format_date_time(*parse_date_time("2028-02-29 23:59:07")), "2028-02-29 23:59:07");
    EXPECT_EQ(format_date_time(*parse_date_time("2028-03-01")), "2028-03-01 00:00:00");
    for (const char* none : {"0000-00-00 00:00:00", "", "2027-02-29", "2027-01-01 25:00:00", "soon"}) {
        EXPECT_FALSE(parse_date_time(none)) << none;
    }
}

TEST(Files, AFolderHasOneHolderAtATime) {
    const testing::TempFolder folder;
    {
        const FolderLock first(folder.path());
        EXPECT_THROW(FolderLock{folder.path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{folder.path()});
}

TEST(Files, AFileHashesPieceByPieceAsItsBytesDo) {
    const testing::TempFolder folder;
    for (const size_t size : {size_t(0), size_t(3), size_t(64 << 10), size_t((64 << 10) * 3 + 17)}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) {
            // The pattern repeats every 251 bytes, which does not divide 64 KiB, so swapped or
            // repeated blocks of that size would change the hash.
            bytes[i] = static_cast<char>(i * 31 % 251);
        }
        write_file(folder.path() / "bundle", bytes);
        EXPECT_EQ(sha256_hex_of_file(folder.path() / "bundle"), sha256_hex(bytes)) << size;
    }
    EXPECT_EQ(sha256_hex_of_file(folder.path() / "missing"), std::nullopt);
    EXPECT_EQ(sha256_hex_of_file(folder.path()), std::nullopt);
}
