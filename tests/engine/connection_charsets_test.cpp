// No answer depends on the client's connection character set: the same statement, sent by a
// client of UTF8, of WIN1252 or of ISO8859_1, gives the same answer. The functions whose texts
// the engine would otherwise pass in the client's bytes are the ones shown here: the MD5 digest,
// the blob functions' search and stored texts, and the UUID text functions.
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

const char* const connections[] = {"UTF8", "WIN1252", "ISO8859_1"};

struct Case {
    std::string expr; // over the table b: one row, id 1
    const char* expected;
};

void same_from_every_connection(Database& db, std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        for (const char* charset : connections)
            EXPECT_EQ(db.one_in(charset, "SELECT " + c.expr + " FROM b WHERE id = 1"), c.expected)
                << c.expr << " over " << charset;
}

// A UTF8 database, the common case: texts are hashed and searched as their UTF-8 bytes, the
// bytes its text blobs hold.
TEST(EngineConnectionCharsets, AnswersOfAUtf8DatabaseAreTheSameOverEveryConnection) {
    Database db("UTF8");
    db.exec("CREATE TABLE b (id INTEGER, t BLOB SUB_TYPE TEXT, s VARCHAR(20), "
            "w VARCHAR(20) CHARACTER SET WIN1252)");
    db.exec("COMMIT");
    db.exec("INSERT INTO b VALUES (1, 'Grüße aus Köln', 'straße', 'straße')");
    db.exec("COMMIT");
    same_from_every_connection(
        db,
        {
            // python3: hashlib.md5('straße'.encode()).hexdigest()
            {"encryptmd5('straße')", "ddc40daba2e976d4891e703081629368"},
            {"encryptmd5(s)", "ddc40daba2e976d4891e703081629368"},
            {"encryptmd5(w)", "ddc40daba2e976d4891e703081629368"},
            {"blobsubstr(t, 'Köln')", "12"},
            {"b_strpos('Köln', t)", "13"},
            {"b_textpos('KöLN', t)", "13"},
            {"octet_length(strblob('Grüße'))", "7"},
            {"octet_length(blobcatstr(t, 'ä'))", "21"},
            {"blobreplacestring(t, 'ö', 'oe', 1, 0)", "Grüße aus Koeln"},
            {"blobreplacestring(t, 'ü', 'ue', 1, 0)", "Grueße aus Köln"},
            // Position 14 counts UTF-8 bytes, whatever the client sent.
            {"uuidversion('ä6ba7b810-9dad-11d1-80b4-00c04fd430c8')", "Vd"},
            {"check_uuid('ä6ba7b810-9dad-11d1-80b4-00c04fd430c8')", "0"},
            {"compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8 née')", "!!k2zIAAWoU*5FbOpfdvUE"},
        });
}

// A WIN1252 database: texts are its Windows-1252 bytes, from every client alike.
TEST(EngineConnectionCharsets, AnswersOfAWin1252DatabaseAreTheSameOverEveryConnection) {
    Database db("WIN1252");
    db.exec("CREATE TABLE b (id INTEGER, t BLOB SUB_TYPE TEXT, s VARCHAR(20))");
    db.exec("COMMIT");
    db.exec("INSERT INTO b VALUES (1, 'Grüße aus Köln', 'straße')");
    db.exec("COMMIT");
    same_from_every_connection(db,
                               {
                                   // python3: hashlib.md5('straße'.encode('cp1252')).hexdigest()
                                   {"encryptmd5('straße')", "ae6c50d3029505b4afe77bd592a7bdb2"},
                                   {"encryptmd5(s)", "ae6c50d3029505b4afe77bd592a7bdb2"},
                                   {"blobsubstr(t, 'Köln')", "10"},
                                   {"octet_length(strblob('Grüße'))", "5"},
                                   {"uuidversion('ä6ba7b810-9dad-11d1-80b4-00c04fd430c8')", "Vd"},
                               });
}

// The way to hash a column's stored bytes as they are, which the md5 script describes: the same
// entry point declared with an OCTETS argument, given a column.
TEST(EngineConnectionCharsets, StoredBytesOfAColumnThroughAnOctetsDeclaration) {
    if (kavro::test::front_end() == kavro::test::FrontEnd::udr)
        GTEST_SKIP() << "a UDF declaration of the user's own; a UDR's declaration is checked "
                        "against the module and takes the manifest's types only";
    Database db("UTF8");
    db.exec("DECLARE EXTERNAL FUNCTION encryptmd5_octets "
            "CSTRING(32767) CHARACTER SET OCTETS NULL "
            "RETURNS CSTRING(32) CHARACTER SET WIN1252 FREE_IT "
            "ENTRY_POINT 'encryptmd5' MODULE_NAME 'kavro'");
    db.exec("CREATE TABLE b (id INTEGER, s VARCHAR(20), w VARCHAR(20) CHARACTER SET WIN1252)");
    db.exec("COMMIT");
    db.exec("INSERT INTO b VALUES (1, 'ä', 'ä')");
    db.exec("COMMIT");
    same_from_every_connection(db, {
                                       // python3: hashlib.md5(b'\xc3\xa4') and hashlib.md5(b'\xe4')
                                       {"encryptmd5_octets(s)", "8419b71c87a225a2c70b50486fbee545"},
                                       {"encryptmd5_octets(w)", "c15bcc5577f9fade4b4a3256190a59b0"},
                                       {"encryptmd5(w)", "8419b71c87a225a2c70b50486fbee545"},
                                   });
}

} // namespace
