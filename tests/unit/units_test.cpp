// The unit conversions: the table against the SQL script, and every function's bits against
// values computed independently with exact rationals rounded to the x87 extended format after
// each step and once to double at the end.
#include "../declarations.hpp"
#include "convert/units.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kavro::test;

namespace {

using Conversion = double* (*)(const double*);

// One exported conversion as the tests see it. The tests loop over these entries instead of naming
// functions, so a row added to the table is picked up by the checks that run over the whole table.
struct Entry {
    // The function's identifier, turned into text by the macros below. It is the key that ties an
    // entry to its declaration in the SQL script and to its rows in the oracle table, so the three
    // spellings must agree exactly.
    std::string name;
    // One of "scale", "centi", "offset32" or "per". The tests at the end branch on this text,
    // because "per" divides by the argument and "offset32" shifts it, so the general statements
    // about infinity and sign do not hold for them.
    std::string rule;
    Conversion fn;
};

// Every function of the table, forward and reverse, with its rule.
const std::vector<Entry>& table() {
    // Built once, on the first call, and kept until the program ends, so the reference returned is
    // good for the callers' loops and the function pointers are gathered a single time.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
// One macro for each rule adds the entry for the reverse function. The entry macro picks it by
// pasting the rule's name onto KAVRO_TEST_REVERSE_, so a table row with a new rule does not
// compile until a macro for that rule stands here.
#define KAVRO_TEST_REVERSE_scale(r) out.push_back({#r, "scale", r});
#define KAVRO_TEST_REVERSE_centi(r) out.push_back({#r, "centi", r});
#define KAVRO_TEST_REVERSE_offset32(r) out.push_back({#r, "offset32", r});
// Expands to nothing, because such a conversion has no separate reverse: dividing a constant by x
// is its own inverse. With 235.2145968, an argument of 1 gives 235.2145968, and that argument
// gives 1 again.
#define KAVRO_TEST_REVERSE_per(r)
// Adds the forward function and then, through the pasted name, its reverse. The factor is left
// unused on purpose: expected results come from the oracle rows, so a wrong factor in the table
// cannot confirm itself. The arguments of # and ## are not macro-expanded, so the names arrive as
// they are spelled in the table.
#define KAVRO_TEST_ENTRY(f, r, factor, rule)                                                       \
    out.push_back({#f, #rule, f});                                                                 \
    KAVRO_TEST_REVERSE_##rule(r)
        // Applies the entry macro to each row of the table in the library's header, so the list
        // here cannot drift from the functions the header names. A row yields two entries, or one
        // under the rule "per".
        KAVRO_UNIT_CONVERSIONS(KAVRO_TEST_ENTRY)
        return out;
    }();
    return entries;
}

// Gives a null pointer for a name the table does not have. The caller has to rule that out before
// passing the result to call, which uses the pointer unchecked.
Conversion find(const std::string& name) {
    for (const auto& e : table())
        if (e.name == name)
            return e.fn;
    return nullptr;
}

// Wraps the pointer convention: x is taken by value so that literals can be passed, and its
// address is valid for the length of the call. A null result becomes nullopt, which equals no
// number, so a comparison with an expected double fails on it and does not crash.
std::optional<double> call(Conversion fn, double x) {
    auto r = own(fn(&x));
    if (!r)
        return std::nullopt;
    // The number is copied out before r goes out of scope and frees the buffer.
    return *r;
}

// Folds each run of white space, line breaks included, into one space and drops it at both ends,
// so the layout of the SQL script does not matter: "DOUBLE\n   PRECISION " becomes "DOUBLE
// PRECISION". Letter case and the rest of the text stay as they are.
std::string words(const std::string& s) {
    std::istringstream in(s);
    std::string w, out;
    while (in >> w)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

// The oracle rows cover 59 pairs of forward and reverse functions and two fuel consumption
// conversions without a reverse, and 2 * 59 + 2 = 120. Adding or removing a conversion means
// changing the number here as well.
TEST(Units, TableHasTheHundredAndTwentyDistinctFunctions) {
    std::set<std::string> names;
    // insert reports false in second for a name already present, which names the duplicate; the
    // size check alone would only show that the total is short.
    for (const auto& e : table())
        EXPECT_TRUE(names.insert(e.name).second) << e.name << " twice";
    EXPECT_EQ(names.size(), 120u);
}

// Compares the two lists in both directions. Each table entry must find its declaration, which is
// then struck off, and whatever remains at the end is declared in the script without being in the
// table.
TEST(Units, ScriptDeclaresExactlyTheTable) {
    const auto decls =
        parse_declarations(std::filesystem::path(KAVRO_SOURCE_DIR) / "sql/families/units.sql");
    // Keyed by entry point, the name the library exports, with the declaration's text already
    // folded by words so that it can be compared as one line.
    std::map<std::string, std::string> declared;
    for (const auto& d : decls) {
        EXPECT_EQ(d.sql_name, d.entry_point) << "a conversion needs no KV_ name";
        // emplace keeps the first declaration and reports false for a second one with the same
        // entry point, so a duplicate is caught here and does not vanish in the map.
        EXPECT_TRUE(declared.emplace(d.entry_point, words(d.text)).second) << d.entry_point;
    }
    for (const auto& e : table()) {
        const auto it = declared.find(e.name);
        // Has to stop the test, since the lines below dereference the iterator. The first missing
        // declaration therefore also skips the search for leftovers.
        ASSERT_NE(it, declared.end()) << e.name << " is not declared";
        // The whole declaration is compared because its words fix the calling contract. NULL after
        // the parameter type lets a SQL NULL arrive as a null pointer, which NullGivesNull relies
        // on, and FREE_IT has the engine free the buffer the function returns.
        EXPECT_EQ(it->second, "DECLARE EXTERNAL FUNCTION " + e.name +
                                  " DOUBLE PRECISION NULL RETURNS DOUBLE PRECISION FREE_IT"
                                  " ENTRY_POINT '" +
                                  e.name + "' MODULE_NAME 'kavro'");
        // Comes after the comparison, because erasing invalidates the iterator. What has been
        // matched is gone from the map, so the loop below sees only the extras.
        declared.erase(it);
    }
    for (const auto& [name, text] : declared)
        ADD_FAILURE() << name << " is declared but not in the table";
}

TEST(Units, NullGivesNull) {
    for (const auto& e : table())
        EXPECT_EQ(e.fn(nullptr), nullptr) << e.name;
}

// One expected result, used by the oracle table and by the listed examples. The function is given
// by name and looked up through find, so a row can be written without knowing the rule behind it.
struct Case {
    const char* name;
    double x;
    // Compared without tolerance, so it needs enough digits to name one particular double.
    // Shortening a value such as 39.37007874015748 would make its row fail.
    double expected;
};

// For each function 1 (the factor itself), -0.5, and where one was found an argument whose
// result differs when the steps are computed in double alone (that value in the comment).
const Case oracle_cases[] = {
    {"in2m", 1.0, 0.0254},
    {"in2m", -0.5, -0.0127},
    {"in2m", -163.66, -4.156964},        // double alone: -4.156963999999999
    {"m2in", 1.0, 39.37007874015748},    // double alone: 39.370078740157474
    {"m2in", -0.5, -19.68503937007874},  // double alone: -19.685039370078737
    {"m2in", 120.51, 4744.488188976378}, // double alone: 4744.488188976377
    {"ft2m", 1.0, 0.3048},
    {"ft2m", -0.5, -0.1524},
    {"ft2m", -714.7, -217.84056000000004}, // double alone: -217.84056
    {"m2ft", 1.0, 3.280839895013123},
    {"m2ft", -0.5, -1.6404199475065615},
    {"m2ft", 725.24, 2379.3963254593173}, // double alone: 2379.3963254593177
    {"yd2m", 1.0, 0.9144},
    {"yd2m", -0.5, -0.4572},
    {"yd2m", -23.9, -21.85416}, // double alone: -21.854159999999997
    {"m2yd", 1.0, 1.0936132983377078},
    {"m2yd", -0.5, -0.5468066491688539},
    {"m2yd", 527.0774, 576.4188538932633}, // double alone: 576.4188538932634
    {"mile2km", 1.0, 1.609344},
    {"mile2km", -0.5, -0.804672},
    {"mile2km", -640.8255, -1031.308673472}, // double alone: -1031.3086734720002
    {"km2mile", 1.0, 0.621371192237334},
    {"km2mile", -0.5, -0.310685596118667},
    {"km2mile", -746.664, -463.9554998806967}, // double alone: -463.95549988069666
    {"fm2m", 1.0, 1.829},
    {"fm2m", -0.5, -0.9145},
    {"fm2m", -173.724, -317.74119599999995}, // double alone: -317.741196
    {"m2fm", 1.0, 0.5467468562055768},
    {"m2fm", -0.5, -0.2733734281027884},
    {"m2fm", 495.82, 271.0880262438491}, // double alone: 271.08802624384913
    {"fur2m", 1.0, 201.168},
    {"fur2m", -0.5, -100.584},
    {"fur2m", 112.3782, 22606.897737600004}, // double alone: 22606.8977376
    {"m2fur", 1.0, 0.004970969537898671},
    {"m2fur", -0.5, -0.0024854847689493357},
    {"m2fur", -81.6135, -0.40569822238129327}, // double alone: -0.4056982223812932
    {"ch2m", 1.0, 20.1168},
    {"ch2m", -0.5, -10.0584},
    {"ch2m", 911.1, 18328.41648}, // double alone: 18328.416480000004
    {"m2ch", 1.0, 0.049709695378986715},
    {"m2ch", -0.5, -0.024854847689493358},
    {"m2ch", -939.8719, -46.72074584426946}, // double alone: -46.720745844269466
    {"rd2m", 1.0, 5.0292},
    {"rd2m", -0.5, -2.5146},
    {"rd2m", -727.63, -3659.396796}, // double alone: -3659.3967960000004
    {"m2rd", 1.0, 0.19883878151594686},
    {"m2rd", -0.5, -0.09941939075797343},
    {"m2rd", -161.162, -32.04525570667303}, // double alone: -32.045255706673025
    {"li2m", 1.0, 0.201168},
    {"li2m", -0.5, -0.100584},
    {"li2m", 881.0741, 177.24391454880003}, // double alone: 177.2439145488
    {"m2li", 1.0, 4.970969537898672},
    {"m2li", -0.5, -2.485484768949336},
    {"m2li", 901.3798, 4480.731527877197}, // double alone: 4480.731527877198
    {"lea2km", 1.0, 4.828032},
    {"lea2km", -0.5, -2.414016},
    {"lea2km", 555.8068, 2683.4530162175997}, // double alone: 2683.4530162176
    {"km2lea", 1.0, 0.20712373074577797},
    {"km2lea", -0.5, -0.10356186537288899},
    {"km2lea", 902.099, 186.8461103820356}, // double alone: 186.84611038203556
    {"sm2km", 1.0, 1.852},
    {"sm2km", -0.5, -0.926},
    {"sm2km", 197.08, 364.99216}, // double alone: 364.99216000000007
    {"km2sm", 1.0, 0.5399568034557235},
    {"km2sm", -0.5, -0.26997840172786175},
    {"km2sm", -745.89, -402.7483801295896}, // double alone: -402.74838012958963
    {"shot2m", 1.0, 27.432},
    {"shot2m", -0.5, -13.716},
    {"shot2m", -606.816, -16646.176512}, // double alone: -16646.176512000002
    {"m2shot", 1.0, 0.03645377661125693},
    {"m2shot", -0.5, -0.018226888305628464},
    {"m2shot", 166.94, 6.085593467483232}, // double alone: 6.085593467483231
    {"cbl2m", 1.0, 185.3184},
    {"cbl2m", -0.5, -92.6592},
    {"cbl2m", 724.443, 134252.61765119998}, // double alone: 134252.6176512
    {"m2cbl", 1.0, 0.005396118248376848},
    {"m2cbl", -0.5, -0.002698059124188424},
    {"m2cbl", -227.833, -1.2294138088824424}, // double alone: -1.2294138088824422
    {"nl2m", 1.0, 5559.552},
    {"nl2m", -0.5, -2779.776},
    {"nl2m", -8.56, -47589.76512}, // double alone: -47589.765120000004
    {"m2nl", 1.0, 0.00017987060827922825},
    {"m2nl", -0.5, -8.993530413961413e-05},
    {"m2nl", 285.6905, 0.051387324014596863}, // double alone: 0.05138732401459686
    {"nm2m", 1.0, 1853.184},
    {"nm2m", -0.5, -926.592},
    {"nm2m", 127.3435, 235990.936704}, // double alone: 235990.93670400002
    {"m2nm", 1.0, 0.0005396118248376848},
    {"m2nm", -0.5, -0.0002698059124188424},
    {"m2nm", -431.889, -0.23305241141732286}, // double alone: -0.23305241141732283
    {"p2mm", 1.0, 0.376065},
    {"p2mm", -0.5, -0.1880325},
    {"p2mm", 518.34, 194.92953210000002}, // double alone: 194.9295321
    {"mm2p", 1.0, 2.659114780689509},
    {"mm2p", -0.5, -1.3295573903447544},
    {"mm2p", 731.2, 1944.344727640169}, // double alone: 1944.3447276401687
    {"ar2sqm", 1.0, 100.0},
    {"ar2sqm", -0.5, -50.0},
    {"ar2sqm", 123.456, 12345.6},
    {"sqm2ar", 1.0, 0.01},
    {"sqm2ar", -0.5, -0.005},
    {"sqm2ar", 123.456, 1.23456},
    {"ha2sqm", 1.0, 10000.0},
    {"ha2sqm", -0.5, -5000.0},
    {"ha2sqm", 123.456, 1234560.0},
    {"sqm2ha", 1.0, 0.0001},
    {"sqm2ha", -0.5, -5e-05},
    {"sqm2ha", 123.456, 0.0123456},
    {"morgen2sqm", 1.0, 2500.0},
    {"morgen2sqm", -0.5, -1250.0},
    {"morgen2sqm", 123.456, 308640.0},
    {"sqm2morgen", 1.0, 0.0004},
    {"sqm2morgen", -0.5, -0.0002},
    {"sqm2morgen", 123.456, 0.0493824},
    {"sqft2sqm", 1.0, 0.09290306},
    {"sqft2sqm", -0.5, -0.04645153},
    {"sqft2sqm", -265.26, -24.6434656956}, // double alone: -24.643465695599996
    {"sqm2sqft", 1.0, 10.763908099474872},
    {"sqm2sqft", -0.5, -5.381954049737436},
    {"sqm2sqft", -119.091, -1281.884579474562}, // double alone: -1281.8845794745619
    {"ac2sqm", 1.0, 4046.856},
    {"ac2sqm", -0.5, -2023.428},
    {"ac2sqm", 578.21, 2339932.60776}, // double alone: 2339932.6077600005
    {"sqm2ac", 1.0, 0.0002471054072593638},
    {"sqm2ac", -0.5, -0.0001235527036296819},
    {"sqm2ac", -188.6269, -0.04661072694457129}, // double alone: -0.046610726944571294
    {"sqyd2sqm", 1.0, 0.8361},
    {"sqyd2sqm", -0.5, -0.41805},
    {"sqyd2sqm", -547.2, -457.51392}, // double alone: -457.51392000000004
    {"sqm2sqyd", 1.0, 1.196029183112068},
    {"sqm2sqyd", -0.5, -0.598014591556034},
    {"sqm2sqyd", 927.41, 1109.209424709963}, // double alone: 1109.2094247099628
    {"bbl2l", 1.0, 158.988},
    {"bbl2l", -0.5, -79.494},
    {"bbl2l", -106.6588, -16957.469294399998}, // double alone: -16957.4692944
    {"l2bbl", 1.0, 0.0062897828766950966},
    {"l2bbl", -0.5, -0.0031448914383475483},
    {"l2bbl", 10.1, 0.06352680705462047}, // double alone: 0.06352680705462048
    {"gbfloz2ml", 1.0, 28.4131},
    {"gbfloz2ml", -0.5, -14.20655},
    {"gbfloz2ml", 239.306, 6799.425308600001}, // double alone: 6799.4253086
    {"ml2gbfloz", 1.0, 0.035195033276903966},
    {"ml2gbfloz", -0.5, -0.017597516638451983},
    {"ml2gbfloz", -792.97, -27.90860553758654}, // double alone: -27.908605537586535
    {"usfloz2ml", 1.0, 29.5735},
    {"usfloz2ml", -0.5, -14.78675},
    {"usfloz2ml", -112.3265, -3321.88774775}, // double alone: -3321.8877477499996
    {"ml2usfloz", 1.0, 0.03381405650328842},
    {"ml2usfloz", -0.5, -0.01690702825164421},
    {"ml2usfloz", -103.07, -3.485214803793937}, // double alone: -3.4852148037939368
    {"gbpt2l", 1.0, 0.568262},
    {"gbpt2l", -0.5, -0.284131},
    {"gbpt2l", 139.3, 79.15889660000002}, // double alone: 79.1588966
    {"l2gbpt", 1.0, 1.759751663845198},
    {"l2gbpt", -0.5, -0.879875831922599},
    {"l2gbpt", 350.9953, 617.6645631768445}, // double alone: 617.6645631768444
    {"uspt2l", 1.0, 0.473176},
    {"uspt2l", -0.5, -0.236588},
    {"uspt2l", 110.7624, 52.410109382399995}, // double alone: 52.4101093824
    {"l2uspt", 1.0, 2.1133785314555262},
    {"l2uspt", -0.5, -1.0566892657277631},
    {"l2uspt", -918.77, -1941.7087933453936}, // double alone: -1941.7087933453938
    {"gbqt2l", 1.0, 1.136521},
    {"gbqt2l", -0.5, -0.5682605},
    {"gbqt2l", 577.744, 656.6181886239999}, // double alone: 656.618188624
    {"l2gbqt", 1.0, 0.8798781544731686},
    {"l2gbqt", -0.5, -0.4399390772365843},
    {"l2gbqt", -697.4866, -613.7032223777651}, // double alone: -613.7032223777652
    {"usqt2l", 1.0, 0.9463531},
    {"usqt2l", -0.5, -0.47317655},
    {"usqt2l", -137.3, -129.93428063}, // double alone: -129.93428063000002
    {"l2usqt", 1.0, 1.056688037477766},
    {"l2usqt", -0.5, -0.528344018738883},
    {"l2usqt", -276.0, -291.64589834386345}, // double alone: -291.6458983438634
    {"gbgal2l", 1.0, 4.546091},
    {"gbgal2l", -0.5, -2.2730455},
    {"gbgal2l", 84.1, 382.3262530999999}, // double alone: 382.3262531
    {"l2gbgal", 1.0, 0.21996919991262825},
    {"l2gbgal", -0.5, -0.10998459995631413},
    {"l2gbgal", 453.5233, 99.76115744273488}, // double alone: 99.76115744273487
    {"usgal2l", 1.0, 3.785411},
    {"usgal2l", -0.5, -1.8927055},
    {"usgal2l", -360.054, -1362.952372194}, // double alone: -1362.9523721939997
    {"l2usgal", 1.0, 0.26417210707106836},
    {"l2usgal", -0.5, -0.13208605353553418},
    {"l2usgal", 117.41, 31.01644709121414}, // double alone: 31.016447091214136
    {"cuin2cum", 1.0, 1.6387064e-05},
    {"cuin2cum", -0.5, -8.193532e-06},
    {"cuin2cum", -909.0698, -0.0148969849930672}, // double alone: -0.014896984993067198
    {"cum2cuin", 1.0, 61023.74409473229},
    {"cum2cuin", -0.5, -30511.872047366145},
    {"cum2cuin", 734.01, 44792038.40297444}, // double alone: 44792038.40297445
    {"cuft2cum", 1.0, 0.028316846592},
    {"cuft2cum", -0.5, -0.014158423296},
    {"cuft2cum", 780.1656, 22.09182961155564}, // double alone: 22.091829611555635
    {"cum2cuft", 1.0, 35.31466672148859},
    {"cum2cuft", -0.5, -17.657333360744296},
    {"cum2cuft", 692.73, 24463.52907797679}, // double alone: 24463.529077976793
    {"cuyd2cum", 1.0, 0.764554857984},
    {"cuyd2cum", -0.5, -0.382277428992},
    {"cuyd2cum", 936.7, 716.1585354736128}, // double alone: 716.1585354736129
    {"cum2cuyd", 1.0, 1.3079506193143922},
    {"cum2cuyd", -0.5, -0.6539753096571961},
    {"cum2cuyd", 928.6, 1214.5629450953447}, // double alone: 1214.5629450953445
    {"cup2ml", 1.0, 236.56},
    {"cup2ml", -0.5, -118.28},
    {"cup2ml", -145.7, -34466.792}, // double alone: -34466.791999999994
    {"ml2cup", 1.0, 0.004227257355427798},
    {"ml2cup", -0.5, -0.002113628677713899},
    {"ml2cup", 412.626, 1.7442762935407505}, // double alone: 1.7442762935407508
    {"rt2cbm", 1.0, 2.83168},
    {"rt2cbm", -0.5, -1.41584},
    {"rt2cbm", 878.28, 2487.0079103999997}, // double alone: 2487.0079104
    {"cbm2rt", 1.0, 0.35314724827664146},
    {"cbm2rt", -0.5, -0.17657362413832073},
    {"cbm2rt", 944.446, 333.52850604588093}, // double alone: 333.5285060458809
    {"ct2g", 1.0, 0.2},
    {"ct2g", -0.5, -0.1},
    {"ct2g", -383.7, -76.74000000000001}, // double alone: -76.74
    {"g2ct", 1.0, 5.0},
    {"g2ct", -0.5, -2.5},
    {"g2ct", -409.726, -2048.63}, // double alone: -2048.6299999999997
    {"oz2g", 1.0, 28.3495},
    {"oz2g", -0.5, -14.17475},
    {"oz2g", -834.79, -23665.879105}, // double alone: -23665.879104999996
    {"g2oz", 1.0, 0.03527399072294044},
    {"g2oz", -0.5, -0.01763699536147022},
    {"g2oz", -919.41, -32.431259810578666}, // double alone: -32.43125981057867
    {"oztr2g", 1.0, 31.1},
    {"oztr2g", -0.5, -15.55},
    {"oztr2g", -752.3886, -23399.28546}, // double alone: -23399.285460000003
    {"g2oztr", 1.0, 0.03215434083601286},
    {"g2oztr", -0.5, -0.01607717041800643},
    {"g2oztr", -480.2, -15.440514469453376}, // double alone: -15.440514469453374
    {"lb2kg", 1.0, 0.45359237},
    {"lb2kg", -0.5, -0.226796185},
    {"lb2kg", -27.931, -12.669288486470002}, // double alone: -12.66928848647
    {"kg2lb", 1.0, 2.2046226218487757},
    {"kg2lb", -0.5, -1.1023113109243878},
    {"kg2lb", 943.702, 2080.5067774839335}, // double alone: 2080.506777483933
    {"st2g", 1.0, 6350.29318},
    {"st2g", -0.5, -3175.14659},
    {"st2g", -575.24, -3652942.6488632}, // double alone: -3652942.6488631996
    {"g2st", 1.0, 0.00015747304441776972},
    {"g2st", -0.5, -7.873652220888486e-05},
    {"g2st", -137.23, -0.021610025885450537}, // double alone: -0.021610025885450534
    {"cwt2g", 1.0, 5359.237},
    {"cwt2g", -0.5, -2679.6185},
    {"cwt2g", -761.721, -4082243.366877}, // double alone: -4082243.3668770003
    {"g2cwt", 1.0, 0.0001865937259352404},
    {"g2cwt", -0.5, -9.32968629676202e-05},
    {"g2cwt", 800.366, 0.14934327405188463}, // double alone: 0.1493432740518846
    {"c2f", 1.0, 33.8},
    {"c2f", -0.5, 31.1},
    {"c2f", -573.2, -999.7600000000001}, // double alone: -999.7600000000002
    {"f2c", 1.0, -17.22222222222222},
    {"f2c", -0.5, -18.055555555555554},
    {"f2c", 6.5866, -14.118555555555556}, // double alone: -14.118555555555554
    {"t2g", 1.0, 10000.0},
    {"t2g", -0.5, -5000.0},
    {"t2g", 123.456, 1234560.0},
    {"g2t", 1.0, 0.0001},
    {"g2t", -0.5, -5e-05},
    {"g2t", 123.456, 0.0123456},
    {"bar2torr", 1.0, 750.0638},
    {"bar2torr", -0.5, -375.0319},
    {"bar2torr", -215.4943, -161634.47353634}, // double alone: -161634.47353634003
    {"torr2bar", 1.0, 0.0013332199207587408},
    {"torr2bar", -0.5, -0.0006666099603793704},
    {"torr2bar", 944.2, 1.258826249180403}, // double alone: 1.2588262491804032
    {"bar2pa", 1.0, 100000.0},
    {"bar2pa", -0.5, -50000.0},
    {"bar2pa", 123.456, 12345600.0},
    {"pa2bar", 1.0, 1e-05},
    {"pa2bar", -0.5, -5e-06},
    {"pa2bar", 123.456, 0.00123456},
    {"psi2pa", 1.0, 6894.757},
    {"psi2pa", -0.5, -3447.3785},
    {"psi2pa", -639.9697, -4412435.5688629}, // double alone: -4412435.568862899
    {"pa2psi", 1.0, 0.00014503774389728312},
    {"pa2psi", -0.5, -7.251887194864156e-05},
    {"pa2psi", -247.5, -0.03589684161457757}, // double alone: -0.035896841614577575
    {"torr2pa", 1.0, 133.322},
    {"torr2pa", -0.5, -66.661},
    {"torr2pa", -912.6461, -121675.80334420002}, // double alone: -121675.8033442
    {"pa2torr", 1.0, 0.007500637554192106},
    {"pa2torr", -0.5, -0.003750318777096053},
    {"pa2torr", 619.78, 4.648745143337184}, // double alone: 4.648745143337183
    {"cal2j", 1.0, 4.1868},
    {"cal2j", -0.5, -2.0934},
    {"cal2j", 409.2, 1713.2385599999998}, // double alone: 1713.23856
    {"j2cal", 1.0, 0.23884589662749595},
    {"j2cal", -0.5, -0.11942294831374797},
    {"j2cal", -576.82, -137.77109009267224}, // double alone: -137.7710900926722
    {"lbft2nm", 1.0, 1.3562811},
    {"lbft2nm", -0.5, -0.67814055},
    {"lbft2nm", -988.3, -1340.4126111299997}, // double alone: -1340.41261113
    {"nm2lbft", 1.0, 0.73731028176976},
    {"nm2lbft", -0.5, -0.36865514088488},
    {"nm2lbft", 764.7, 563.8211724693356}, // double alone: 563.8211724693355
    {"ps2kw", 1.0, 0.73549875},
    {"ps2kw", -0.5, -0.367749375},
    {"ps2kw", -876.628, -644.7587982150001}, // double alone: -644.758798215
    {"kw2ps", 1.0, 1.3596216173039044},
    {"kw2ps", -0.5, -0.6798108086519522},
    {"kw2ps", 715.8656, 973.3063448442299}, // double alone: 973.3063448442298
    {"bhp2kw", 1.0, 0.745699},
    {"bhp2kw", -0.5, -0.3728495},
    {"bhp2kw", -267.005, -199.105361495}, // double alone: -199.10536149499998
    {"kw2bhp", 1.0, 1.3410236569983331},
    {"kw2bhp", -0.5, -0.6705118284991666},
    {"kw2bhp", 294.502, 394.93414903332314}, // double alone: 394.9341490333231
    {"mph2kmph", 1.0, 1.609344},
    {"mph2kmph", -0.5, -0.804672},
    {"mph2kmph", -433.848, -698.210675712}, // double alone: -698.2106757120001
    {"kmph2mph", 1.0, 0.621371192237334},
    {"kmph2mph", -0.5, -0.310685596118667},
    {"kmph2mph", 54.84, 34.0759961822954}, // double alone: 34.07599618229539
    {"fps2mps", 1.0, 0.3048},
    {"fps2mps", -0.5, -0.1524},
    {"fps2mps", 702.713, 214.18692240000001}, // double alone: 214.1869224
    {"mps2fps", 1.0, 3.280839895013123},
    {"mps2fps", -0.5, -1.6404199475065615},
    {"mps2fps", 235.372, 772.2178477690288}, // double alone: 772.2178477690289
    {"smph2kmph", 1.0, 1.852},
    {"smph2kmph", -0.5, -0.926},
    {"smph2kmph", -122.9048, -227.61968960000002}, // double alone: -227.6196896
    {"kmph2smph", 1.0, 0.5399568034557235},
    {"kmph2smph", -0.5, -0.26997840172786175},
    {"kmph2smph", -952.817, -514.4800215982721}, // double alone: -514.4800215982722
    {"obu2g", 1.0, 0.72},
    {"obu2g", -0.5, -0.36},
    {"obu2g", 938.189, 675.4960799999999}, // double alone: 675.49608
    {"g2obu", 1.0, 1.3888888888888888},
    {"g2obu", -0.5, -0.6944444444444444},
    {"g2obu", 860.3883, 1194.9837499999999}, // double alone: 1194.98375
    {"dra2g", 1.0, 4.4},
    {"dra2g", -0.5, -2.2},
    {"dra2g", -895.71, -3941.1240000000007}, // double alone: -3941.1240000000003
    {"g2dra", 1.0, 0.22727272727272727},
    {"g2dra", -0.5, -0.11363636363636363},
    {"g2dra", -264.0496, -60.011272727272726}, // double alone: -60.01127272727272
    {"gbbu2l", 1.0, 36.349},
    {"gbbu2l", -0.5, -18.1745},
    {"gbbu2l", 700.2, 25451.569799999997}, // double alone: 25451.5698
    {"l2gbbu", 1.0, 0.027511073206965806},
    {"l2gbbu", -0.5, -0.013755536603482903},
    {"l2gbbu", -723.268, -19.897878896255747}, // double alone: -19.897878896255744
    {"usbu2l", 1.0, 35.239},
    {"usbu2l", -0.5, -17.6195},
    {"usbu2l", -812.441, -28629.608398999997}, // double alone: -28629.608399
    {"l2usbu", 1.0, 0.028377649763046627},
    {"l2usbu", -0.5, -0.014188824881523314},
    {"l2usbu", 407.799, 11.572377195720652}, // double alone: 11.57237719572065
    {"mpusgal2lp100km", 1.0, 235.2145968},
    {"mpusgal2lp100km", -0.5, -470.4291936},
    {"mpusgal2lp100km", -577.122, -0.4075647727863433}, // double alone: -0.40756477278634334
    {"mpgbgal2lp100km", 1.0, 282.4809363},
    {"mpgbgal2lp100km", -0.5, -564.9618726},
    {"mpgbgal2lp100km", 346.16, 0.816041530795008}, // double alone: 0.8160415307950081
};

// Checks the rounding down to the last bit. For in2m(-163.66) the extended steps round to
// -4.156964, while the same steps in double end at -4.156963999999999. A comparison with a
// tolerance would accept both and miss a build or a change that drops the extended precision.
TEST(Units, EveryFunctionMatchesTheExtendedPrecisionOracle) {
    std::set<std::string> covered;
    for (const auto& c : oracle_cases) {
        const Conversion fn = find(c.name);
        // Stops at a name the table does not know, before call would jump through a null pointer.
        ASSERT_NE(fn, nullptr) << c.name;
        // A function has several rows, and inserting its name again changes nothing; the set only
        // records which functions had at least one.
        covered.insert(c.name);
        EXPECT_EQ(call(fn, c.x), c.expected) << c.name << "(" << c.x << ")";
    }
    // Closes the other direction: a conversion added to the table without oracle rows fails here
    // and does not pass untested.
    for (const auto& e : table())
        EXPECT_TRUE(covered.count(e.name)) << e.name << " has no oracle case";
}

// Round figures that can be checked by hand, again compared exactly. For example 100 * 1.8 + 32 =
// 212 and (212 - 32) / 1.8 = 100, and -40 maps to itself both ways because -72 + 32 = -40. The
// names must be in the table, since the result of find is used unchecked.
TEST(Units, ListedExamples) {
    const Case cases[] = {
        {"in2m", 100, 2.54},
        {"m2in", 2.54, 100},
        {"c2f", 100, 212},
        {"f2c", 212, 100},
        {"c2f", -40, -40},
        {"f2c", -40, -40},
        {"kw2ps", 0.73549875, 1},
        {"ps2kw", 1, 0.73549875},
        {"fm2m", 1, 1.829},
        {"sqyd2sqm", 1, 0.8361},
        {"oztr2g", 1, 31.1},
        {"ft2m", 1, 0.3048},
        {"mpusgal2lp100km", 1, 235.2145968},
        {"c2f", 0, 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(call(find(c.name), c.x), c.expected) << c.name << "(" << c.x << ")";
}

// The engine fails a statement on an infinite or NaN result, so those are SQL NULL; division by
// a zero argument is no error either way.
TEST(Units, ResultsTheEngineCannotHoldAreNull) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // A constant divided by zero is infinite and so becomes NULL, for either sign of the zero.
    // Divided by infinity it is zero, an ordinary number that must come back as a value. The
    // comparison treats 0.0 and -0.0 as equal, so the expected -0.0 accepts either sign.
    EXPECT_EQ(call(mpusgal2lp100km, 0.0), std::nullopt);
    EXPECT_EQ(call(mpgbgal2lp100km, -0.0), std::nullopt);
    EXPECT_EQ(call(mpusgal2lp100km, inf), 0.0);
    EXPECT_EQ(call(mpgbgal2lp100km, -inf), -0.0);
    EXPECT_EQ(call(c2f, 1e308), std::nullopt); // 1.8e308 overflows
    // One metre is about 39.37 inches, so the result would be near 3.9e308, above the largest
    // double of about 1.8e308.
    EXPECT_EQ(call(m2in, 1e307), std::nullopt);
    for (const auto& e : table()) {
        EXPECT_EQ(call(e.fn, nan), std::nullopt) << e.name;
        // The "per" functions are left out because an infinite argument gives them a finite zero,
        // as checked above; under the other rules infinity stays infinite and has to become NULL.
        if (e.rule != "per") {
            EXPECT_EQ(call(e.fn, inf), std::nullopt) << e.name;
        }
    }
    // Only the result is rounded to double: 2.54 * 1e308 overflows a double but not the
    // extended format, so in2m stays finite where the steps in double alone overflow.
    EXPECT_EQ(call(in2m, 1e308), 2.5400000000000002e+306);
    // Close to the largest double. The product 2.54 * 1.7e308 is about 4.3e308 and needs the wider
    // exponent range of the extended format; dividing by 100 brings it back to about 4.3e306,
    // which a double holds.
    EXPECT_EQ(call(in2m, 1.7e308), 4.3179999999999996e+306);
}

// No domain checks: a negative argument converts like a positive one, with the sign carried
// through (the offset rule is symmetric about its offset instead).
TEST(Units, NegativeArgumentsConvertLikePositiveOnes) {
    // The extremes are chosen so that results stay finite and keep full precision. The largest
    // factor, 100000 in bar2pa, takes 1e300 to 1e305, and the smallest, 0.00001 in pa2bar, takes
    // 1e-300 to 1e-305. Values nearer the limits would turn into NULL or lose bits and break the
    // comparison.
    const double xs[] = {1.0, 0.001, 37.5, 123456.789, 1e-300, 1e300};
    for (const auto& e : table())
        for (const double x : xs) {
            // Changing the sign of the argument does not just change the sign here: c2f(100) is
            // 212 but c2f(-100) is -148. Both lie 180 from the offset 32, on opposite sides, and
            // the two checks after the loop cover this rule.
            if (e.rule == "offset32")
                continue;
            const auto pos = call(e.fn, x), neg = call(e.fn, -x);
            // Both results must hold a value before they are dereferenced below; an unexpected
            // NULL ends the test here.
            ASSERT_TRUE(pos && neg);
            // Exact equality is justified because rounding to nearest treats both signs alike, so
            // a sign carried through each step changes no other bit.
            EXPECT_EQ(*neg, -*pos) << e.name << "(" << x << ")";
        }
    // -100 * 1.8 + 32 = -148, and the next check takes that result back: (-148 - 32) / 1.8 = -100.
    EXPECT_EQ(call(c2f, -100), -148);
    EXPECT_EQ(call(f2c, -148), -100);
}

} // namespace
