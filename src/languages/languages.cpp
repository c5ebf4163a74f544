// Language codes and the name tables of weekdays, months and digit words.
//
// The tables are written here in UTF-8 so that they stay readable, and converted to the
// Windows-1252 bytes the library returns while compiling: a character that the code page lacks,
// a missing entry or a wrong row count stops the build instead of reaching a user.
#include "languages/languages.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kavro::lang {
namespace {

constexpr char codes[] =
    "uk-de-fr-it-es-pt-nl-no-se-dk-fi-hu-ie-ee-is-al-va-v1-c1-s1-s2-w1-b1-b2-n1-"
    "za-fo-lu-w2-";
static_assert(sizeof codes - 1 == 3 * count);

// ---- UTF-8 source text to Windows-1252 bytes, at compile time ------------------------------

// Throwing in a consteval function makes the call ill-formed: the build stops on bad data.
consteval unsigned char cp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    // The code page's own letters and signs in 0x80 to 0x9F.
    constexpr char32_t upper_half[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (unsigned i = 0; i < 32; ++i)
        if (upper_half[i] != 0 && upper_half[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    throw "character not in Windows-1252";
}

// Converts one UTF-8 text, appending its bytes and a NUL at out[pos]; returns the new position.
template <std::size_t Bytes>
consteval std::size_t append_cp1252(std::string_view s, std::array<char, Bytes>& out,
                                    std::size_t pos) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + n > s.size())
            throw "malformed UTF-8";
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80)
                throw "malformed UTF-8";
            c = (c << 6) | (cont & 0x3F);
        }
        out[pos++] = static_cast<char>(cp1252(c));
        i += n;
    }
    out[pos++] = '\0';
    return pos;
}

// Texts stored one after another, each followed by a NUL.
template <std::size_t Count, std::size_t Bytes>
struct Table {
    std::array<char, Bytes> bytes{};
    std::array<std::uint16_t, Count + 1> start{};

    constexpr std::string_view operator[](std::size_t i) const {
        return {bytes.data() + start[i], static_cast<std::size_t>(start[i + 1] - start[i] - 1)};
    }
};

template <std::size_t Count>
using Source = std::array<std::string_view, Count>;

// An upper bound of the converted size: no character grows in Windows-1252.
template <std::size_t Count>
consteval std::size_t source_bytes(const Source<Count>& src) {
    std::size_t n = 0;
    for (const auto s : src) {
        if (s.empty())
            throw "missing table entry";
        n += s.size() + 1;
    }
    return n;
}

template <std::size_t Bytes, std::size_t Count>
consteval Table<Count, Bytes> convert(const Source<Count>& src) {
    static_assert(Bytes <= UINT16_MAX);
    Table<Count, Bytes> t;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        t.start[i] = static_cast<std::uint16_t>(pos);
        pos = append_cp1252(src[i], t.bytes, pos);
    }
    t.start[Count] = static_cast<std::uint16_t>(pos);
    return t;
}

constexpr int index_of(std::string_view code) {
    for (int k = 0; k < count; ++k)
        if (std::string_view(codes + 3 * k, 2) == code)
            return k;
    throw "unknown language code";
}

// ---- the tables, one row per language in the order of the codes ----------------------------

// clang-format off
constexpr Source<7 * count> dow_source = {
    /* uk */ "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    /* de */ "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag",
    /* fr */ "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi",
    /* it */ "Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato",
    /* es */ "Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado",
    /* pt */ "Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira", "Sábado",
    /* nl */ "Zondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag",
    /* no */ "Søndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag",
    /* se */ "Söndag", "Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag",
    /* dk */ "Søndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag",
    /* fi */ "Sunnuntai", "Maanantai", "Tiistai", "Keskiviikko", "Torstai", "Perjantai", "Lauantai",
    /* hu */ "Vasárnap", "Hétfõ", "Kedd", "Szerda", "Csütörtök", "Péntek", "Szombat",
    /* ie */ "Dé Domhnaigh", "Dé Luain", "Dé Máirt", "Dé Céadaoin", "Déardaoin", "Dé hAoine", "Dé Sathairn",
    /* ee */ "Pühapäev", "Esmaspäev", "Teisipäev", "Kolmapäev", "Neljapäev", "Reede", "Laupäev",
    /* is */ "Sunnudagur", "Mánudagur", "Þriðjudagur", "Miðvikudagur", "Fimmtudagur", "Föstudagur", "Laugardagur",
    /* al */ "e diel", "e hënë", "e martë", "e mërkurë", "e enjte", "e premte", "e shtunë",
    /* va */ "Dies Solis", "Dies Lunae", "Dies Martis", "Dies Mercurii", "Dies Jovis", "Dies Veneris", "Dies Saturni",
    /* v1 */ "Dominica", "Feria Secunda", "Feria Tertia", "Feria Quarta", "Feria Quinta", "Feria Sexta", "Sabbatum",
    /* c1 */ "Diumenge", "Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte",
    /* s1 */ "Sunday", "Monanday", "Tysday", "Wadensday", "Fuirsday", "Friday", "Seturday",
    /* s2 */ "Di-Dòmhnaich", "Di-Luain", "Di-Màirt", "Di-Ciadain", "Di-Ardaoin", "Di-Haoine", "Di-Sàthairne",
    /* w1 */ "Dydd Sul", "Dydd Llun", "Dydd Mawrth", "Dydd Mercher", "Dydd Iau", "Dydd Gwener", "Dydd Sadwrn",
    /* b1 */ "Disul", "Dilun", "Dimeurzh", "Dimerc’her", "Diriaou", "Digwener", "Disadorn",
    /* b2 */ "igandea", "astelehena", "asteartea", "asteazkena", "osteguna", "ostirala", "larunbata",
    /* n1 */ "Sundag", "Mandag", "Tysdag", "Onsdag", "Forsdag", "Fredag", "Laurdag",
    /* za */ "Sondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag", "Saterdag",
    /* fo */ "sunnudagur", "mánadagur", "týsdagur", "mikudagur", "hósdagur", "fríggjadagur", "leygardagur",
    /* lu */ "Sonndeg", "Méindeg", "Dënschdeg", "Mëttwoch", "Donneschdeg", "Freideg", "Samschdeg",
    /* w2 */ "dimenge", "londi", "mårdi", "mierkidi", "djudi", "vénrdi", "semdi",
};

// Nine languages have short weekday names of their own; the others use the long names.
struct ShortRow {
    std::string_view code;
    std::array<std::string_view, 7> names;
};
constexpr ShortRow short_rows[] = {
    {"uk", {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
    {"de", {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
    {"fr", {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"}},
    {"it", {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"}},
    {"es", {"Dom", "Lun", "Mar", "Miér", "Jue", "Viér", "Sáb"}},
    {"pt", {"Dom", "2ª", "3ª", "4ª", "5ª", "6ª", "Sáb"}},
    {"se", {"Sö", "Må", "Ti", "On", "To", "Fr", "Lö"}},
    {"dk", {"Søn", "Man", "Tir", "Ons", "Tor", "Fre", "Lør"}},
    {"fi", {"Su", "Ma", "Ti", "Ke", "To", "Pe", "La"}},
};

constexpr Source<12 * count> month_source = {
    /* uk */ "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December",
    /* de */ "Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember",
    /* fr */ "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre", "Décembre",
    /* it */ "Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Guigno", "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre",
    /* es */ "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Setiembre", "Octubre", "Noviembre", "Diciembre",
    /* pt */ "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro",
    /* nl */ "Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September", "October", "November", "December",
    /* no */ "Januar", "Februar", "Mars", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Desember",
    /* se */ "Januari", "Februari", "Mars", "April", "Maj", "Juni", "Juli", "Augusti", "September", "Oktober", "November", "December",
    /* dk */ "Januar", "Februar", "Marts", "April", "Maj", "Juni", "Juli", "August", "September", "Oktober", "November", "December",
    /* fi */ "Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kesäkuu", "Heinäkuu", "Elokuu", "Syyskuu", "Lokakuu", "Marraskuu", "Joulukuu",
    /* hu */ "Január", "Február", "Március", "Április", "Május", "Június", "Július", "Augusztus", "Szeptember", "Október", "November", "December",
    /* ie */ "Enáir", "Feabhra", "An Márta", "An t-Aibreán", "An Bhealtaine", "An Meitheamh", "Iúil", "Lúnasa", "Meán Fómhair", "Deireadh Fómhair", "Samhain", "Nollaig",
    /* ee */ "Jaanuar", "Veebruar", "Märts", "Aprill", "Mai", "Juuni", "Juuli", "August", "September", "Oktoober", "November", "Detsember",
    /* is */ "janúar", "febrúar", "mars", "apríl", "maí", "júní", "júlí", "ágúst", "september", "október", "nóvember", "desember",
    /* al */ "janar", "shkurt", "mars", "prill", "maj", "qershor", "korrik", "gusht", "shtator", "tetor", "nëntor", "dhjetor",
    /* va */ "Ianuarius", "Februarius", "Martius", "Aprilis", "Maius", "Iunius", "Iulius", "Augustus", "September", "October", "November", "December",
    /* v1 */ "Ianuarius", "Februarius", "Martius", "Aprilis", "Maius", "Iunius", "Iulius", "Augustus", "September", "October", "November", "December",
    /* c1 */ "Gener", "Febrer", "Març", "Abril", "Maig", "Juny", "Juliol", "Agost", "Setembre", "Octubre", "Novembre", "Desembre",
    /* s1 */ "Januar", "Februar", "Mairch", "Apryle", "Mey", "Juin", "Julie", "Augist", "September", "October", "November", "Dizember",
    /* s2 */ "an Faoilteach", "an Gearran", "an Márt", "an Giblean", "an Ceitean", "an t-Òg-mhios", "an t-luchar", "an Lúnasdal", "an t-Sultain", "an Dàmhair", "an t-Samhain", "an Dúbhlachd",
    /* w1 */ "Ionawr", "Chwefror", "Mawrth", "Ebrill", "Mai", "Mehefin", "Gorffennaf", "Awst", "Medi", "Hydref", "Tachwedd", "Rhagfyr",
    /* b1 */ "Genver", "C'hwevrer", "Meurzh", "Ebrel", "Mae", "Mezheven", "Gouere", "Eost", "Gwengolo", "Here", "Miz Du", "Kerzu",
    /* b2 */ "urtarrila", "otsaila", "martxoa", "apirila", "maiatza", "ekaina", "uztaila", "abuztua", "iraila", "urria", "azaroa", "abendua",
    /* n1 */ "januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september", "oktober", "november", "desember",
    /* za */ "Januarie", "Februarie", "Maart", "April", "Mei", "Junie", "Julie", "Augustus", "September", "Oktober", "November", "Desember",
    /* fo */ "januar", "februar", "mars", "apríl", "mai", "juni", "juli", "august", "september", "oktober", "november", "desember",
    /* lu */ "Januar", "Februar", "Mäerz", "Abrëll", "Mee", "Juni", "Juli", "August", "September", "Oktouber", "November", "Dezember",
    /* w2 */ "djanvî", "fevrî", "måss", "avri", "may", "djun", "djulete", "awousse", "setimbe", "octôbe", "nôvimbe", "decimbe",
};

// Row 0 is the characters themselves, then one row per language: digits 0 to 9, separator.
constexpr Source<11 * (count + 1)> num_source = {
    /* -- */ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".",
    /* uk */ "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "dot",
    /* de */ "null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "Komma",
    /* fr */ "zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "virgule",
    /* it */ "zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "virgola",
    /* es */ "cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "coma",
    /* pt */ "zero", "um", "duas", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", ",",
    /* nl */ "nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", ",",
    /* no */ "null", "en", "to", "tre", "fire", "fem", "seks", "syv", "åtte", "ni", ",",
    /* se */ "noll", "en", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio", ",",
    /* dk */ "nul", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni", ",",
    /* fi */ "nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän", ",",
    /* hu */ "nulla", "egy", "ketto~", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc", ",",
    /* ie */ "náid", "a haon", "a dó", "a trí", "a ceathair", "a cúig", "a sé", "a seacht", "a hocht", "a naoi", ",",
    /* ee */ "null", "üks", "kaks", "kolm", "neli", "viis", "kuus", "seitse", "kaheksa", "üheksa", ",",
    /* is */ "núll", "einn", "tveir", "þrír", "fjórir", "fimm", "sex", "sjö", "átta", "níu", ",",
    /* al */ "zero", "një", "dy", "tre", "katër", "pesë", "gjashtë", "shtatë", "tetë", "nëntë", ",",
    /* va */ "NVLLVS", "VNVS", "DVO", "TRES", "QVATTVOR", "QVINQVE", "SEX", "SEPTEM", "OCTO", "NOVEM", ",",
    /* v1 */ "nullus", "unus", "duo", "tres", "quattuor", "quinque", "sex", "septem", "octo", "novem", ",",
    /* c1 */ "zero", "un", "dos", "tres", "quatre", "cinc", "sis", "set", "vuit", "nou", ",",
    /* s1 */ "nocht", "ane", "twa", "three", "fower", "five", "sax", "sieven", "aicht", "nine", ",",
    /* s2 */ "neoni", "aon", "dhà", "trì", "ceithir", "còig", "sia", "seachd", "ochd", "naoi", ",",
    /* w1 */ "dim", "un", "dau", "tri", "pedwar", "pump", "chwech", "saith", "wyth", "naw", ",",
    /* b1 */ "mann", "unan", "daou", "tri", "pevar", "pemp", "c’hwec’h", "seizh", "eizh", "nav", ",",
    /* b2 */ "zero", "bat", "bi", "hiru", "lau", "bost", "sei", "zazpi", "zortzi", "bederatzi", ",",
    /* n1 */ "null", "ein", "to", "tri", "fire", "fem", "seks", "syv", "åtte", "ni", ",",
    /* za */ "nul", "een", "twee", "drie", "vier", "vyf", "ses", "sewe", "agt", "nege", ",",
    /* fo */ "null", "ein", "tveir", "tríggir", "fýra", "fimm", "seks", "sjey", "átta", "níggju", ",",
    /* lu */ "eent", "zwee", "dräi", "véier", "fënnef", "sechs", "siwen", "aacht", "néng", "zéng", ",",
    /* w2 */ "zérô", "onk", "deus", "troes", "cwate", "cénk", "shîjh", "set", "ût", "noûv", ",",
};
// clang-format on

constexpr Source<7 * count> dow_short_source = [] {
    Source<7 * count> t = dow_source;
    for (const auto& row : short_rows)
        for (std::size_t d = 0; d < 7; ++d)
            t[7 * static_cast<std::size_t>(index_of(row.code)) + d] = row.names[d];
    return t;
}();

constexpr auto DOW = convert<source_bytes(dow_source)>(dow_source);
constexpr auto DOWSHORT = convert<source_bytes(dow_short_source)>(dow_short_source);
constexpr auto MONTH = convert<source_bytes(month_source)>(month_source);
constexpr auto NUM = convert<source_bytes(num_source)>(num_source);

// The conversion gives the code page's bytes, including those of its 0x80 to 0x9F block.
static_assert(DOW[7 * 11 + 1] == "\x48\xE9\x74\x66\xF5"); // Hétfõ
static_assert(DOW[7 * 22 + 3] == "Dimerc\x92her");        // the apostrophe is 0x92
static_assert(DOWSHORT[7 * 5 + 1] == "2\xAA");            // 2ª
static_assert(MONTH[12 * 20 + 5] == "an t-\xD2g-mhios");  // Ò

template <std::size_t Count, std::size_t Bytes>
std::string_view entry(const Table<Count, Bytes>& t, int row, int column, int columns) {
    if (row < 0 || column < 0 || column >= columns)
        return {};
    const auto i = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                   static_cast<std::size_t>(column);
    return i < Count ? t[i] : std::string_view{};
}

} // namespace

std::string_view dow(int language, int wday) {
    return language < count ? entry(DOW, language, wday, 7) : std::string_view{};
}
std::string_view dow_short(int language, int wday) {
    return language < count ? entry(DOWSHORT, language, wday, 7) : std::string_view{};
}
std::string_view month(int language, int mon) {
    return language < count ? entry(MONTH, language, mon, 12) : std::string_view{};
}
std::string_view num(int row, int column) {
    return row <= count ? entry(NUM, row, column, 11) : std::string_view{};
}

} // namespace kavro::lang

KAVRO_EXPORT const char* const LANG_INDEX = kavro::lang::codes;

int kavro::lang::decode(std::string_view code) {
    // Setting bit 0x20 folds A to Z to lower case; a code shorter than two characters offers
    // its NUL instead, which folds to a blank and matches nothing.
    const char pair[2] = {static_cast<char>((code.size() > 0 ? code[0] : '\0') | 0x20),
                          static_cast<char>((code.size() > 1 ? code[1] : '\0') | 0x20)};
    const std::string_view folded(pair, 2);
    if (folded == "us")
        return english;
    // Anywhere in the code text, even across a separator: "k-" is found at offset 1.
    const auto p = std::string_view(codes).find(folded);
    return p == std::string_view::npos ? -1 : static_cast<int>(p / 3);
}

KAVRO_EXPORT int decode_language(const char* code) {
    return code ? kavro::lang::decode(code) : -1;
}
