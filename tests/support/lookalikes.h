#pragma once

#include <vector>

namespace test {

/// A name that somebody holds, the ways of writing it that the game draws alike, and names that only come
/// close.
struct LookAlikes {
    const char *held;
    std::vector<const char *> alike;
    std::vector<const char *> distinct;
};

/// What strangers tried in order to pass for somebody else. Each name is 3 to 15 letters, as a clan's must
/// be.
inline const std::vector<LookAlikes> lookAlikes{
    {"کیمیا7",
     {"کیمیا7\u200c", "کی\u200bمیا7", "کیم\u200dیا7", "کیمی\u200fا7", "\u00a0کیمیا7", "كیمیا7", "کيميا7",
      "کیمیا۷", "کیمیا٧", "\ufb90\ufbff\ufee4\ufbff\ufe8e7", "کیمـیا7", "کِیمیا7", "کیمیا7\u3164",
      "کیمیا7\u115f\u1160", "کیمیا7\uffa0", "کیمیا7\u2800", "كىمىا7"},
     {"کیمیا8", "کیمیا 7"}},
    {"Sara١",
     {"sARA1", "SARA۱", "s\u0430ra1", "\uff53\uff41\uff52\uff41\uff11", "Sara1\u3164", "Sara\u0661\u2800"},
     {"Sara2", "Sarah1"}},
    {"René", {"Rene\u0301", "RENÉ", "R\u0435n\u0435\u0301"}, {"Renée"}},
    {"علی رضا", {"علی\u00a0\u2003رضا", " علی\u2009رضا\u3000", "علی\u3164رضا", "عَلی رِضا"}, {"علیرضا"}},
    {"شهره", {"شهرە", "شهرہ", "شھره", "شهـره", "شُهره", "ﺷﻬﺮﻩ"}, {"شهر"}},
    // A letter and its mark, which draw as the letter that holds the mark.
    {"آرش زادۀ",
     {"\u0627\u0653رش زادۀ", "آرش زاده\u0654", "آرش زاد\u06d5\u0654", "آرش زادہ\u0654"},
     {"ارش زادۀ", "آرش زاده"}},
    // Capitals of other scripts that the skeleton draws as Latin ones, which case folding alone would miss.
    {"Mina", {"\u041cina", "\u039cina", "\u13b7ina", "MINA"}, {"Nina", "Mona"}},
    {"Nima Zand", {"\u039dima \u0396and", "NIMA ZAND"}, {"Nima Zandi"}},
    {"Elham Yazdi", {"\u0395lham \u03a5azdi"}, {"Elham Yazd"}},
    {"Xerxes", {"\u03a7erxes"}, {"Xerxe"}},
    {"Hamid Kaveh", {"\u041damid \u041aaveh"}, {"Hamed Kaveh"}},
    {"Bahar Taha", {"\u0412ahar \u0422aha"}, {"Bahar Tahan"}},
    {"Arash Sadr", {"\u13aarash \u13daadr", "Arash \ua4e2adr"}, {"Arash Sadri"}},
    {"Leila", {"\u13deeila", "\ua4e1eila"}, {"Leyla"}},
    {"paypal", {"paypaI", "PAYPAL"}, {"paypals"}},
    {"Omid", {"0mid", "OMID"}, {"Amid"}},
    {"Gusset_4821ab7f", {"\u050cusset_4821ab7f"}, {"Gusset_4821ab7e"}},
    // Names that only differ in case, where a capital's skeleton is not the small letter's, as a capital I's
    // is l and a capital nu's is N.
    {"Αννα", {"ΑΝΝΑ", "αννα", "ΑΝΝA"}, {"Αννας"}},
    {"Маша", {"МАША", "маша"}, {"Миша"}},
    {"Élise", {"ÉLISE", "éLISE", "élise"}, {"Elisa"}},
    // Letters that Persian tells apart, though the skeleton draws them alike.
    {"پریا", {"پريا"}, {"ثریا"}},
    {"پروین", {}, {"ثروین"}},
    {"کیومرث", {}, {"کیومرپ"}},
};

/// Names that draw no letter or digit, though each is 3 characters long.
inline const std::vector<const char *> blankNames{
    "\u3164\u3164\u3164", "\u115f\u1160\uffa0", "\u2800\u2800\u2800",
    "\u200c\u200c\u200c", "\u200b\u200c\u200d", "ـــ",
    "\u064e\u064f\u0650", " \u3000\u00a0",
};

} // namespace test
