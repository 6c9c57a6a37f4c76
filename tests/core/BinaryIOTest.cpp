// Little-endian buffers and the checked file helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "core/BinaryIO.h"

namespace fs = std::filesystem;

// Values are written low byte first: 0x1234 becomes 0x34, 0x12 and -2 becomes FE FF FF FF.
// PutFixed pads "ab" with spaces to 4 bytes, for 10 bytes in all. Reading past the end returns 0
// and sets Failed.
TEST(BinaryIO, WriterAndReaderAreLittleEndian) {
    ByteWriter w;
    w.PutU16(0x1234);
    w.PutI32(-2);
    w.PutFixed("ab", 4, ' ');
    EXPECT_EQ(w.Bytes(), std::string("\x34\x12\xFE\xFF\xFF\xFF"
                                     "ab  ",
                                     10));
    ByteReader r(w.Bytes());
    EXPECT_EQ(r.GetU16(), 0x1234);
    EXPECT_EQ(r.GetI32(), -2);
    EXPECT_EQ(r.GetBytes(4), "ab  ");
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.GetU8(), 0);
    EXPECT_TRUE(r.Failed());
}

TEST(BinaryIO, ReadOnlyFilesAreNeitherWrittenNorReplaced) {
    TempDir dir;
    const fs::path file = dir.path / "x.bin";
    ASSERT_TRUE(ReplaceFileAtomically(file, "hello"));
    // WriteFileAt overwrites in place at the given offset, so "hello" becomes "hELlo" without any
    // change in length.
    EXPECT_EQ(WriteFileAt(file, 1, "EL"), WriteResult::Ok);
    EXPECT_EQ(*ReadFileBytes(file, 100), "hELlo");
    ::chmod(file.c_str(), 0444);
    EXPECT_FALSE(CanOpenForWriting(file));
    EXPECT_EQ(WriteFileAt(file, 0, "X"), WriteResult::OpenFailed);
    EXPECT_FALSE(ReplaceFileAtomically(file, "other"));
    EXPECT_EQ(*ReadFileBytes(file, 100), "hELlo");
}

// Follow reads through the link, while NoFollow refuses it for reads, size queries and writes. A
// directory is refused as not regular, and a 4-byte file is refused under a 3-byte limit.
TEST(BinaryIO, NoFollowRefusesLinksAndNonRegularFiles) {
    TempDir dir;
    const fs::path target = dir.path / "target";
    ASSERT_TRUE(ReplaceFileAtomically(target, "data"));
    fs::create_symlink(target, dir.path / "link");
    EXPECT_TRUE(ReadFileBytes(dir.path / "link", 100, LinkPolicy::Follow).has_value());
    EXPECT_FALSE(ReadFileBytes(dir.path / "link", 100, LinkPolicy::NoFollow).has_value());
    EXPECT_FALSE(RegularFileSize(dir.path / "link", LinkPolicy::NoFollow).has_value());
    EXPECT_EQ(WriteFileAt(dir.path / "link", 0, "x", LinkPolicy::NoFollow),
              WriteResult::OpenFailed);
    EXPECT_FALSE(ReadFileBytes(dir.path, 100).has_value());
    EXPECT_FALSE(ReadFileBytes(target, 3).has_value()); // larger than allowed
}

// A shared replacement ends with mode 0666, and the folder holds only the final file, with no
// temporary left behind.
TEST(BinaryIO, SharedReplacementIsWritableByEveryone) {
    TempDir dir;
    const fs::path file = dir.path / "shared.bin";
    ASSERT_TRUE(ReplaceFileAtomically(file, "x", true));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}
