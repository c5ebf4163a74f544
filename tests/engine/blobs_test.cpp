#include "engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using kavro::test::Database;

namespace {

// A table of real blobs, written through the client API in the segments given.
class EngineBlobs : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        db_ = new Database();
        db_->exec("CREATE TABLE b (id INTEGER, t BLOB SUB_TYPE TEXT, u BLOB SUB_TYPE TEXT)");
        db_->exec("COMMIT");
        put(1, {"Hello", " ", "\n"});
        put(2, {"one\r\n", "two\r", "\nthree"});
        put(3, {"abc", "def"});
        db_->exec("INSERT INTO b (id, t) VALUES (4, NULL)");
        put(5, {std::string(65535, 'a'), std::string(65535, 'b'), "tail   \t\r\n"});
        put(6, {"Grüße aus Köln"});
        put(8, {std::string(65535, 'x'), std::string(11, 'x')});
        put(9, {std::string(65535, 'x'), std::string(51465, 'x')});
        // The longest text form that fits the declarations, then blanks.
        longest_ = static_cast<std::size_t>(kavro::test::declared_length(*db_, "blobaspchar", 0));
        put(10, {std::string(longest_, 'y'), std::string(40000, ' ')});
        db_->exec("COMMIT");
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }
    static void put(int id, const std::vector<std::string>& segments) {
        db_->exec_blob("INSERT INTO b (id, t) VALUES (" + std::to_string(id) + ", ?)", segments);
    }
    static kavro::test::Value of(const std::string& expr, int id) {
        return db_->one("SELECT " + expr + " FROM b WHERE id = " + std::to_string(id));
    }
    static Database* db_;
    static std::size_t longest_;
};
Database* EngineBlobs::db_ = nullptr;
std::size_t EngineBlobs::longest_ = 0;

TEST_F(EngineBlobs, TextFormAndFigures) {
    EXPECT_EQ(of("blobaspchar(t)", 1), "Hello");
    EXPECT_EQ(of("blobsize(t)", 1), "7");
    EXPECT_EQ(of("blobsegmentcount(t)", 1), "3");
    EXPECT_EQ(of("blobmaxsegmentlength(t)", 1), "5");
    EXPECT_EQ(of("bloblinecount(t)", 1), "1");
    EXPECT_EQ(of("blobwordcount(t)", 1), "1");
    EXPECT_EQ(of("bloblinecount(t)", 2), "3");
    EXPECT_EQ(of("blobsize(t)", 5), std::to_string(2 * 65535 + 10));
    // A UTF8 database stores UTF-8 in its text blobs; it comes back unchanged.
    EXPECT_EQ(of("blobaspchar(t)", 6), "Grüße aus Köln");
}

TEST_F(EngineBlobs, PiecesAndLines) {
    EXPECT_EQ(of("blobmid(t, 2, 3)", 3), "cde");
    EXPECT_EQ(of("blobmid(t, -5, 2)", 3), "ab");
    EXPECT_EQ(of("r_blobmid(t, 6, 1)", 3), "f");
    EXPECT_EQ(of("blobleft(t, 2)", 3), "ab");
    EXPECT_EQ(of("blobright(t, 10)", 3), "abcdef");
    EXPECT_EQ(of("blobline(t, 2)", 2), "two");
    EXPECT_EQ(of("blobline(t, 3)", 2), "three");
    EXPECT_EQ(of("blobline(t, 4)", 2), "");
    // Pieces across the 65535-byte segment boundary.
    EXPECT_EQ(of("blobmid(t, 65533, 4)", 5), "aabb");
    EXPECT_EQ(of("blobright(t, 10)", 5), "tail");
    // Pieces read from part of a segment, and the text form's end inside or in front of them.
    EXPECT_EQ(of("blobleft(t, 100)", 5), std::string(100, 'a'));
    EXPECT_EQ(of("blobmid(t, 65530, 10)", 5), "aaaaabbbbb");
    EXPECT_EQ(of("blobmid(t, 131070, 20)", 5), "tail");
    EXPECT_EQ(of("blobmid(t, 131074, 3)", 5), "");
    EXPECT_EQ(of("blobmid(t, 6, 1)", 1), "\n"); // white space from further back stays
}

// The engine counts a returned text's length in 16 bits: a piece of 65546 bytes would arrive as
// 10 bytes without an error, one of 117000 bytes fail with a wrong length. Each fails as too long
// for its declaration; a text form that fits comes back whole, its trailing blanks left out.
TEST_F(EngineBlobs, LongPiecesFailAsTooLong) {
    for (int id : {8, 9})
        for (const std::string e : {"blobaspchar(t)", "blobleft(t, blobsize(t))",
                                    "blobmid(t, 0, blobsize(t))", "r_blobmid(t, 1, blobsize(t))",
                                    "blobright(t, blobsize(t))", "blobmid(t, 100, 40000)"}) {
            const std::string sql = "SELECT " + e + " FROM b WHERE id = " + std::to_string(id);
            EXPECT_NE(db_->error_of(sql).find("string right truncation"), std::string::npos)
                << sql << ": " << db_->error_of(sql);
        }
    // The longest piece the declaration holds comes back whole; one byte more fails.
    const std::string n = std::to_string(longest_);
    EXPECT_EQ(of("octet_length(blobmid(t, 0, " + n + "))", 8), n);
    EXPECT_NE(db_->error_of("SELECT blobmid(t, 0, " + std::to_string(longest_ + 1) +
                            ") FROM b WHERE id = 8")
                  .find("string right truncation"),
              std::string::npos);
    EXPECT_EQ(of("octet_length(blobaspchar(t))", 10), n);
    EXPECT_EQ(of("octet_length(blobleft(t, 42767))", 10), n);
}

TEST_F(EngineBlobs, ComparisonsOfTwoBlobs) {
    db_->exec("UPDATE b SET u = 'Hello' WHERE id = 1");
    EXPECT_EQ(of("blobcompare(t, u)", 1), "1");
    EXPECT_EQ(of("b_strcmp(t, u)", 1), "0");
    db_->exec("UPDATE b SET u = 'b' WHERE id = 3");
    EXPECT_EQ(of("CASE WHEN b_strcmp(t, u) > 0 THEN 1 ELSE 0 END", 3), "1");
}

TEST_F(EngineBlobs, SearchReplaceAndQuote) {
    db_->exec("UPDATE b SET u = 'hello world ' WHERE id = 2");
    EXPECT_EQ(of("b_textpos('WORLD', u)", 2), "7");
    EXPECT_EQ(of("b_strpos('WORLD', u)", 2), "0");
    EXPECT_EQ(of("blobsubstr(u, 'world')", 2), "6");
    EXPECT_EQ(of("blobsubstr(t, 'aab')", 5), "65533");
    EXPECT_EQ(of("blobreplacestring(t, 'c', 'X', 1, 0)", 3), "abXdef");
    EXPECT_EQ(of("octet_length(blobreplacestring(t, '', 'x', 1, 0))", 3), "0");
    EXPECT_EQ(of("octet_length(blobreplacestring(t, NULL, 'x', 1, 0))", 3), "0");
    EXPECT_EQ(of("excelblob(t)", 2), "\"one\ntwo\nthree\"");
    EXPECT_EQ(of("blobsubstr(t, NULL)", 3), std::nullopt);
    EXPECT_EQ(of("excelblob(t)", 4), std::nullopt);
}

TEST_F(EngineBlobs, NullBlobsGiveNull) {
    for (const char* e :
         {"blobaspchar(t)", "blobmid(t, 0, 1)", "r_blobmid(t, 1, 1)", "blobleft(t, 1)",
          "blobright(t, 1)", "blobsize(t)", "blobmaxsegmentlength(t)", "blobsegmentcount(t)",
          "blobline(t, 1)", "blobcompare(t, t)", "b_strcmp(t, t)", "bloblinecount(t)",
          "blobwordcount(t)"})
        EXPECT_EQ(of(e, 4), std::nullopt) << e;
    EXPECT_EQ(of("blobmid(t, NULL, 1)", 3), std::nullopt);
}

TEST_F(EngineBlobs, BlobResultsReadBackThroughSql) {
    EXPECT_EQ(db_->eval("strblob('abc  ')"), "abc");
    EXPECT_EQ(db_->eval("octet_length(strblob(NULL))"), "0");
    EXPECT_EQ(of("blobcat(t, u)", 3), "abcdef\r\nb");
    EXPECT_EQ(of("blobcat(t, t)", 4), "\r\n");
    EXPECT_EQ(of("blobcatstr(t, 'y   ')", 1), "Hello \n\r\ny");
    // Texts longer than one segment, stored whole and read back.
    const auto long_text = of("octet_length(blobcat(t, t))", 5);
    EXPECT_EQ(long_text, std::to_string(2 * (2 * 65535 + 10) + 2));
}

// National letters in a text argument meet the UTF-8 bytes of the blob and go into it as UTF-8.
TEST_F(EngineBlobs, NationalTextArgumentsInAUtf8Database) {
    if (kavro::test::connection().charset != "UTF8")
        GTEST_SKIP() << "known fault: a blob function's CHARACTER SET NONE text argument arrives "
                        "in the connection's character set, so in a WIN1252 connection it is not "
                        "the UTF-8 of a UTF8 database";
    EXPECT_EQ(of("blobsubstr(t, 'Köln')", 6), "12"); // bytes: 'ü' and 'ß' are two each in UTF-8
    EXPECT_EQ(of("blobreplacestring(t, 'ö', 'oe', 1, 0)", 6), "Grüße aus Koeln");
    EXPECT_EQ(db_->eval("strblob('Grüße')"), "Grüße");
    db_->exec("INSERT INTO b (id, t) VALUES (7, strblob('Straße   '))");
    EXPECT_EQ(of("t", 7), "Straße");
    EXPECT_EQ(of("blobsize(t)", 7), "7");
}

// Segments of the longest length, 65535 bytes, as the client wrote them.
TEST_F(EngineBlobs, LongestSegmentsAsWritten) {
    if (kavro::test::connection().charset != "UTF8")
        GTEST_SKIP() << "in a WIN1252 connection the engine copies a client's text blob into a "
                        "UTF8 column in segments of at most 65532 bytes";
    EXPECT_EQ(of("blobsegmentcount(t)", 5), "3");
    EXPECT_EQ(of("blobmaxsegmentlength(blobcat(t, t))", 5), "65535");
}

// The engine keeps the segments as they were written, so their number and size show the rules:
// pieces of at most 65535 bytes, and an empty text as one segment of length 0.
TEST_F(EngineBlobs, SegmentsAsWritten) {
    EXPECT_EQ(db_->eval("blobsegmentcount(strblob(NULL))"), "1");
    EXPECT_EQ(db_->eval("blobsize(strblob(NULL))"), "0");
    EXPECT_EQ(db_->eval("blobsegmentcount(strblob('abc  '))"), "1");
    // 'b' doubled: 65535 + 2 * 65535 + 'tail' = 196609 bytes, three full segments and one of 4.
    const std::string doubled = "blobreplacestring(t, 'b', 'bb', 1, 0)";
    EXPECT_EQ(of("blobsize(" + doubled + ")", 5), "196609");
    EXPECT_EQ(of("blobsegmentcount(" + doubled + ")", 5), "4");
    EXPECT_EQ(of("blobmaxsegmentlength(" + doubled + ")", 5), "65535");
    // A copy keeps each segment and writes the line break as one of its own.
    EXPECT_EQ(of("blobsegmentcount(blobcat(t, t))", 2), "7");
    EXPECT_EQ(of("blobsegmentcount(blobcat(t, t))", 4), "1");
}

} // namespace
