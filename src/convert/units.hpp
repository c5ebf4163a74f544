// The unit conversions as one table: every other piece of the family (the exported functions,
// their declarations for the unit tests, the check of the SQL script) is generated from it.
//
//   X(forward, reverse, factor, rule)
//
// The factor is written once per pair and is the library's own value (several are rounded, such
// as 1.829 for the fathom): the double nearest to the decimal shown. The rule gives the formulas,
// with f the factor and x the argument, each evaluated left to right:
//
//   scale     forward  f * x             reverse  x / f
//   centi     forward  f * x / 100       reverse  x / f * 100
//   offset32  forward  f * x + 32        reverse  (x - 32) / f
//   per       forward  f / x             no reverse: the reverse column is empty
#pragma once

#include "kavro/frame.hpp"

// clang-format off
#define KAVRO_UNIT_CONVERSIONS(X) \
    X(in2m, m2in, 2.54, centi) \
    X(ft2m, m2ft, 0.3048, scale) \
    X(yd2m, m2yd, 0.9144, scale) \
    X(mile2km, km2mile, 1.609344, scale) \
    X(fm2m, m2fm, 1.829, scale) \
    X(fur2m, m2fur, 201.168, scale) \
    X(ch2m, m2ch, 20.1168, scale) \
    X(rd2m, m2rd, 5.0292, scale) \
    X(li2m, m2li, 0.201168, scale) \
    X(lea2km, km2lea, 4.828032, scale) \
    X(sm2km, km2sm, 1.852, scale) \
    X(shot2m, m2shot, 27.432, scale) \
    X(cbl2m, m2cbl, 185.3184, scale) \
    X(nl2m, m2nl, 5559.552, scale) \
    X(nm2m, m2nm, 1853.184, scale) \
    X(p2mm, mm2p, 0.376065, scale) \
    X(ar2sqm, sqm2ar, 100, scale) \
    X(ha2sqm, sqm2ha, 10000, scale) \
    X(morgen2sqm, sqm2morgen, 2500, scale) \
    X(sqft2sqm, sqm2sqft, 0.09290306, scale) \
    X(ac2sqm, sqm2ac, 4046.856, scale) \
    X(sqyd2sqm, sqm2sqyd, 0.8361, scale) \
    X(bbl2l, l2bbl, 158.988, scale) \
    X(gbfloz2ml, ml2gbfloz, 28.4131, scale) \
    X(usfloz2ml, ml2usfloz, 29.5735, scale) \
    X(gbpt2l, l2gbpt, 0.568262, scale) \
    X(uspt2l, l2uspt, 0.473176, scale) \
    X(gbqt2l, l2gbqt, 1.136521, scale) \
    X(usqt2l, l2usqt, 0.9463531, scale) \
    X(gbgal2l, l2gbgal, 4.546091, scale) \
    X(usgal2l, l2usgal, 3.785411, scale) \
    X(cuin2cum, cum2cuin, 0.000016387064, scale) \
    X(cuft2cum, cum2cuft, 0.028316846592, scale) \
    X(cuyd2cum, cum2cuyd, 0.764554857984, scale) \
    X(cup2ml, ml2cup, 236.56, scale) \
    X(rt2cbm, cbm2rt, 2.83168, scale) \
    X(ct2g, g2ct, 0.2, scale) \
    X(oz2g, g2oz, 28.3495, scale) \
    X(oztr2g, g2oztr, 31.1, scale) \
    X(lb2kg, kg2lb, 0.45359237, scale) \
    X(st2g, g2st, 6350.29318, scale) \
    X(cwt2g, g2cwt, 5359.237, scale) \
    X(c2f, f2c, 1.8, offset32) \
    X(t2g, g2t, 10000, scale) \
    X(bar2torr, torr2bar, 750.0638, scale) \
    X(bar2pa, pa2bar, 100000, scale) \
    X(psi2pa, pa2psi, 6894.757, scale) \
    X(torr2pa, pa2torr, 133.322, scale) \
    X(cal2j, j2cal, 4.1868, scale) \
    X(lbft2nm, nm2lbft, 1.3562811, scale) \
    X(ps2kw, kw2ps, 0.73549875, scale) \
    X(bhp2kw, kw2bhp, 0.745699, scale) \
    X(mph2kmph, kmph2mph, 1.609344, scale) \
    X(fps2mps, mps2fps, 0.3048, scale) \
    X(smph2kmph, kmph2smph, 1.852, scale) \
    X(obu2g, g2obu, 0.72, scale) \
    X(dra2g, g2dra, 4.4, scale) \
    X(gbbu2l, l2gbbu, 36.349, scale) \
    X(usbu2l, l2usbu, 35.239, scale) \
    X(mpusgal2lp100km, , 235.2145968, per) \
    X(mpgbgal2lp100km, , 282.4809363, per)
// clang-format on

// The declarations of the 120 exported functions.
#define KAVRO_UNIT_DECLARE_ONE(name) KAVRO_EXPORT double* name(const double* x);
#define KAVRO_UNIT_DECLARE_scale(name) KAVRO_UNIT_DECLARE_ONE(name)
#define KAVRO_UNIT_DECLARE_centi(name) KAVRO_UNIT_DECLARE_ONE(name)
#define KAVRO_UNIT_DECLARE_offset32(name) KAVRO_UNIT_DECLARE_ONE(name)
#define KAVRO_UNIT_DECLARE_per(name)
#define KAVRO_UNIT_DECLARE(fwd, rev, factor, rule)                                                 \
    KAVRO_UNIT_DECLARE_ONE(fwd) KAVRO_UNIT_DECLARE_##rule(rev)

KAVRO_UNIT_CONVERSIONS(KAVRO_UNIT_DECLARE)
