// SPDX-FileCopyrightText: 2026 Orthel developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "textscripts_p.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <iterator>

namespace Orthel
{
namespace
{
// Finds which scripts a text is written in and which locale scripts to look up languages under for
// each of them. One function counts the letters of a text per Unicode script and keeps the scripts
// with a large enough share. The other takes a single Unicode script and searches a constant table
// for its one or two locale scripts. Neither calls the other, but the elements the first returns
// are of the type the second accepts. Nothing is kept between calls, so their order does not
// matter.
struct ScriptRow
{
    // The key of the row. Each script stands in one row only; the search stops at the first match,
    // so a second row for the same script would have no effect.
    QChar::Script script;
    // Returned without a check whenever the row matches, so it must name a real script and not
    // AnyScript. It need not be unique: both Meroitic rows carry the same value, so a locale
    // script does not lead back to a single Unicode script.
    QLocale::Script first;
    // A second locale script written in the same characters; AnyScript when there is none.
    QLocale::Script second;
};

// Unicode scripts and the locale scripts whose locales write them. The two enumerations
// name most scripts alike; where CLDR chose another name (Bangla, Odia, Lanna...) the row
// says so. Scripts without a row (Common, Inherited, Unknown, Old Turkic, SignWriting and
// everything newer) have no languages.
constexpr ScriptRow scriptRows[] = {
    {QChar::Script_Latin, QLocale::LatinScript, QLocale::AnyScript},
    {QChar::Script_Greek, QLocale::GreekScript, QLocale::AnyScript},
    {QChar::Script_Cyrillic, QLocale::CyrillicScript, QLocale::AnyScript},
    {QChar::Script_Armenian, QLocale::ArmenianScript, QLocale::AnyScript},
    {QChar::Script_Hebrew, QLocale::HebrewScript, QLocale::AnyScript},
    {QChar::Script_Arabic, QLocale::ArabicScript, QLocale::AnyScript},
    {QChar::Script_Syriac, QLocale::SyriacScript, QLocale::AnyScript},
    {QChar::Script_Thaana, QLocale::ThaanaScript, QLocale::AnyScript},
    {QChar::Script_Devanagari, QLocale::DevanagariScript, QLocale::AnyScript},
    {QChar::Script_Bengali, QLocale::BanglaScript, QLocale::AnyScript},
    {QChar::Script_Gurmukhi, QLocale::GurmukhiScript, QLocale::AnyScript},
    {QChar::Script_Gujarati, QLocale::GujaratiScript, QLocale::AnyScript},
    {QChar::Script_Oriya, QLocale::OdiaScript, QLocale::AnyScript},
    {QChar::Script_Tamil, QLocale::TamilScript, QLocale::AnyScript},
    {QChar::Script_Telugu, QLocale::TeluguScript, QLocale::AnyScript},
    {QChar::Script_Kannada, QLocale::KannadaScript, QLocale::AnyScript},
    {QChar::Script_Malayalam, QLocale::MalayalamScript, QLocale::AnyScript},
    {QChar::Script_Sinhala, QLocale::SinhalaScript, QLocale::AnyScript},
    {QChar::Script_Thai, QLocale::ThaiScript, QLocale::AnyScript},
    {QChar::Script_Lao, QLocale::LaoScript, QLocale::AnyScript},
    {QChar::Script_Tibetan, QLocale::TibetanScript, QLocale::AnyScript},
    {QChar::Script_Myanmar, QLocale::MyanmarScript, QLocale::AnyScript},
    {QChar::Script_Georgian, QLocale::GeorgianScript, QLocale::AnyScript},
    // Korean locales name the script of Hangul and Han together ("Kore").
    {QChar::Script_Hangul, QLocale::HangulScript, QLocale::KoreanScript},
    {QChar::Script_Ethiopic, QLocale::EthiopicScript, QLocale::AnyScript},
    {QChar::Script_Cherokee, QLocale::CherokeeScript, QLocale::AnyScript},
    {QChar::Script_CanadianAboriginal, QLocale::CanadianAboriginalScript, QLocale::AnyScript},
    {QChar::Script_Ogham, QLocale::OghamScript, QLocale::AnyScript},
    {QChar::Script_Runic, QLocale::RunicScript, QLocale::AnyScript},
    {QChar::Script_Khmer, QLocale::KhmerScript, QLocale::AnyScript},
    {QChar::Script_Mongolian, QLocale::MongolianScript, QLocale::AnyScript},
    // Japanese locales name the script of kana and Han together ("Jpan").
    {QChar::Script_Hiragana, QLocale::HiraganaScript, QLocale::JapaneseScript},
    {QChar::Script_Katakana, QLocale::KatakanaScript, QLocale::JapaneseScript},
    {QChar::Script_Bopomofo, QLocale::BopomofoScript, QLocale::AnyScript},
    {QChar::Script_Han, QLocale::HanScript, QLocale::AnyScript},
    {QChar::Script_Yi, QLocale::YiScript, QLocale::AnyScript},
    {QChar::Script_OldItalic, QLocale::OldItalicScript, QLocale::AnyScript},
    {QChar::Script_Gothic, QLocale::GothicScript, QLocale::AnyScript},
    {QChar::Script_Deseret, QLocale::DeseretScript, QLocale::AnyScript},
    {QChar::Script_Tagalog, QLocale::TagalogScript, QLocale::AnyScript},
    {QChar::Script_Hanunoo, QLocale::HanunooScript, QLocale::AnyScript},
    {QChar::Script_Buhid, QLocale::BuhidScript, QLocale::AnyScript},
    {QChar::Script_Tagbanwa, QLocale::TagbanwaScript, QLocale::AnyScript},
    {QChar::Script_Coptic, QLocale::CopticScript, QLocale::AnyScript},
    {QChar::Script_Limbu, QLocale::LimbuScript, QLocale::AnyScript},
    {QChar::Script_TaiLe, QLocale::TaiLeScript, QLocale::AnyScript},
    {QChar::Script_LinearB, QLocale::LinearBScript, QLocale::AnyScript},
    {QChar::Script_Ugaritic, QLocale::UgariticScript, QLocale::AnyScript},
    {QChar::Script_Shavian, QLocale::ShavianScript, QLocale::AnyScript},
    {QChar::Script_Osmanya, QLocale::OsmanyaScript, QLocale::AnyScript},
    {QChar::Script_Cypriot, QLocale::CypriotScript, QLocale::AnyScript},
    {QChar::Script_Braille, QLocale::BrailleScript, QLocale::AnyScript},
    {QChar::Script_Buginese, QLocale::BugineseScript, QLocale::AnyScript},
    {QChar::Script_NewTaiLue, QLocale::NewTaiLueScript, QLocale::AnyScript},
    {QChar::Script_Glagolitic, QLocale::GlagoliticScript, QLocale::AnyScript},
    {QChar::Script_Tifinagh, QLocale::TifinaghScript, QLocale::AnyScript},
    {QChar::Script_SylotiNagri, QLocale::SylotiNagriScript, QLocale::AnyScript},
    {QChar::Script_OldPersian, QLocale::OldPersianScript, QLocale::AnyScript},
    {QChar::Script_Kharoshthi, QLocale::KharoshthiScript, QLocale::AnyScript},
    {QChar::Script_Balinese, QLocale::BalineseScript, QLocale::AnyScript},
    {QChar::Script_Cuneiform, QLocale::CuneiformScript, QLocale::AnyScript},
    {QChar::Script_Phoenician, QLocale::PhoenicianScript, QLocale::AnyScript},
    {QChar::Script_PhagsPa, QLocale::PhagsPaScript, QLocale::AnyScript},
    {QChar::Script_Nko, QLocale::NkoScript, QLocale::AnyScript},
    {QChar::Script_Sundanese, QLocale::SundaneseScript, QLocale::AnyScript},
    {QChar::Script_Lepcha, QLocale::LepchaScript, QLocale::AnyScript},
    {QChar::Script_OlChiki, QLocale::OlChikiScript, QLocale::AnyScript},
    {QChar::Script_Vai, QLocale::VaiScript, QLocale::AnyScript},
    {QChar::Script_Saurashtra, QLocale::SaurashtraScript, QLocale::AnyScript},
    {QChar::Script_KayahLi, QLocale::KayahLiScript, QLocale::AnyScript},
    {QChar::Script_Rejang, QLocale::RejangScript, QLocale::AnyScript},
    {QChar::Script_Lycian, QLocale::LycianScript, QLocale::AnyScript},
    {QChar::Script_Carian, QLocale::CarianScript, QLocale::AnyScript},
    {QChar::Script_Lydian, QLocale::LydianScript, QLocale::AnyScript},
    {QChar::Script_Cham, QLocale::ChamScript, QLocale::AnyScript},
    {QChar::Script_TaiTham, QLocale::LannaScript, QLocale::AnyScript},
    {QChar::Script_TaiViet, QLocale::TaiVietScript, QLocale::AnyScript},
    {QChar::Script_Avestan, QLocale::AvestanScript, QLocale::AnyScript},
    {QChar::Script_EgyptianHieroglyphs, QLocale::EgyptianHieroglyphsScript, QLocale::AnyScript},
    {QChar::Script_Samaritan, QLocale::SamaritanScript, QLocale::AnyScript},
    {QChar::Script_Lisu, QLocale::FraserScript, QLocale::AnyScript},
    {QChar::Script_Bamum, QLocale::BamumScript, QLocale::AnyScript},
    {QChar::Script_Javanese, QLocale::JavaneseScript, QLocale::AnyScript},
    {QChar::Script_MeeteiMayek, QLocale::MeiteiMayekScript, QLocale::AnyScript},
    {QChar::Script_ImperialAramaic, QLocale::ImperialAramaicScript, QLocale::AnyScript},
    {QChar::Script_OldSouthArabian, QLocale::OldSouthArabianScript, QLocale::AnyScript},
    {QChar::Script_InscriptionalParthian, QLocale::InscriptionalParthianScript, QLocale::AnyScript},
    {QChar::Script_InscriptionalPahlavi, QLocale::InscriptionalPahlaviScript, QLocale::AnyScript},
    {QChar::Script_Kaithi, QLocale::KaithiScript, QLocale::AnyScript},
    {QChar::Script_Batak, QLocale::BatakScript, QLocale::AnyScript},
    {QChar::Script_Brahmi, QLocale::BrahmiScript, QLocale::AnyScript},
    {QChar::Script_Mandaic, QLocale::MandaeanScript, QLocale::AnyScript},
    {QChar::Script_Chakma, QLocale::ChakmaScript, QLocale::AnyScript},
    {QChar::Script_MeroiticCursive, QLocale::MeroiticCursiveScript, QLocale::MeroiticScript},
    {QChar::Script_MeroiticHieroglyphs, QLocale::MeroiticCursiveScript, QLocale::MeroiticScript},
    {QChar::Script_Miao, QLocale::PollardPhoneticScript, QLocale::AnyScript},
    {QChar::Script_Sharada, QLocale::SharadaScript, QLocale::AnyScript},
    {QChar::Script_SoraSompeng, QLocale::SoraSompengScript, QLocale::AnyScript},
    {QChar::Script_Takri, QLocale::TakriScript, QLocale::AnyScript},
    {QChar::Script_CaucasianAlbanian, QLocale::CaucasianAlbanianScript, QLocale::AnyScript},
    {QChar::Script_BassaVah, QLocale::BassaVahScript, QLocale::AnyScript},
    {QChar::Script_Duployan, QLocale::DuployanScript, QLocale::AnyScript},
    {QChar::Script_Elbasan, QLocale::ElbasanScript, QLocale::AnyScript},
    {QChar::Script_Grantha, QLocale::GranthaScript, QLocale::AnyScript},
    {QChar::Script_PahawhHmong, QLocale::PahawhHmongScript, QLocale::AnyScript},
    {QChar::Script_Khojki, QLocale::KhojkiScript, QLocale::AnyScript},
    {QChar::Script_LinearA, QLocale::LinearAScript, QLocale::AnyScript},
    {QChar::Script_Mahajani, QLocale::MahajaniScript, QLocale::AnyScript},
    {QChar::Script_Manichaean, QLocale::ManichaeanScript, QLocale::AnyScript},
    {QChar::Script_MendeKikakui, QLocale::MendeScript, QLocale::AnyScript},
    {QChar::Script_Modi, QLocale::ModiScript, QLocale::AnyScript},
    {QChar::Script_Mro, QLocale::MroScript, QLocale::AnyScript},
    {QChar::Script_OldNorthArabian, QLocale::OldNorthArabianScript, QLocale::AnyScript},
    {QChar::Script_Nabataean, QLocale::NabataeanScript, QLocale::AnyScript},
    {QChar::Script_Palmyrene, QLocale::PalmyreneScript, QLocale::AnyScript},
    {QChar::Script_PauCinHau, QLocale::PauCinHauScript, QLocale::AnyScript},
    {QChar::Script_OldPermic, QLocale::OldPermicScript, QLocale::AnyScript},
    {QChar::Script_PsalterPahlavi, QLocale::PsalterPahlaviScript, QLocale::AnyScript},
    {QChar::Script_Siddham, QLocale::SiddhamScript, QLocale::AnyScript},
    {QChar::Script_Khudawadi, QLocale::KhudawadiScript, QLocale::AnyScript},
    {QChar::Script_Tirhuta, QLocale::TirhutaScript, QLocale::AnyScript},
    {QChar::Script_WarangCiti, QLocale::VarangKshitiScript, QLocale::AnyScript},
    {QChar::Script_Ahom, QLocale::AhomScript, QLocale::AnyScript},
    {QChar::Script_AnatolianHieroglyphs, QLocale::AnatolianHieroglyphsScript, QLocale::AnyScript},
    {QChar::Script_Hatran, QLocale::HatranScript, QLocale::AnyScript},
    {QChar::Script_Multani, QLocale::MultaniScript, QLocale::AnyScript},
    {QChar::Script_OldHungarian, QLocale::OldHungarianScript, QLocale::AnyScript},
};
}

// Looks the script up in scriptRows and returns the row's locale scripts, the first before the
// second. Script_Han gives {HanScript}, Script_Hiragana gives {HiraganaScript, JapaneseScript},
// and Script_Common, which has no row, gives an empty list.
QList<QLocale::Script> localeScriptsOf(QChar::Script script)
{
    // A linear search, so the rows need no particular order and a new one can go anywhere in the
    // table.
    const auto row = std::find_if(std::cbegin(scriptRows), std::cend(scriptRows), [script](const ScriptRow &row) {
        return row.script == script;
    });
    if (row == std::cend(scriptRows)) {
        // An empty list rather than AnyScript, which QLocale takes to match every script and which
        // would turn "no languages" into "all languages".
        return {};
    }
    // AnyScript only marks the unused second field here and must not get into the result, for the
    // same reason.
    if (row->second == QLocale::AnyScript) {
        return {row->first};
    }
    return {row->first, row->second};
}

// Counts letters per script in one pass, then keeps the scripts whose percentage of all counted
// letters reaches their threshold. The result holds at most three scripts, for example two at 40 %
// each and Latin at 20 %. It can also be empty for a text that has letters: three scripts other
// than Latin with 10 letters each reach only 33 %.
QList<QChar::Script> dominantScripts(const QString &text)
{
    // Indexed by the script's enumeration value. The braces set every counter to zero, which the
    // test for a script's first letter relies on.
    std::array<qint64, QChar::ScriptCount> counts{};
    // The scripts met, so that the result looks at those only.
    QVarLengthArray<QChar::Script, 4> met;
    // The number of letters counted, not the length of the text, so spaces, digits and punctuation
    // do not lower a script's share.
    qint64 total = 0;
    const auto count = [&](QChar::Script script) {
        // The comparison sees the value before the increment, so it holds only for the first
        // letter of a script, and met lists each script once.
        if (counts[script]++ == 0) {
            met.append(script);
        }
        // Grows together with one of the counters, so it is their sum, and it is at least 1 as
        // soon as met holds a script.
        ++total;
    };
    // Goes by UTF-16 code unit, not by character. A character outside the Basic Multilingual Plane
    // arrives as two surrogates, neither of which is a letter, so text made only of such
    // characters (Gothic, for example) gives an empty result.
    for (const QChar c : text) {
        // Most text is ASCII, whose letters are Latin: no table lookup for them.
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            // Setting bit 0x20 maps A-Z onto a-z, so one range test serves both cases: 'A' (0x41)
            // becomes 0x61. The neighbours stay outside the range: '@' (0x40) becomes 0x60, just
            // below 'a', and '[' (0x5B) becomes 0x7B, just above 'z'.
            const char16_t folded = unit | 0x20;
            if (folded >= u'a' && folded <= u'z') {
                count(QChar::Script_Latin);
            }
            // Skips the other ASCII characters as well. They are not letters, so the general test
            // below would reject them too.
            continue;
        }
        const QChar::Script script = c.script();
        // Both tests are needed. Some letters belong to the Common script, such as the prolonged
        // sound mark of kana (U+30FC), and say nothing definite about the script. Other characters
        // have a script of their own without being letters, such as Devanagari vowel signs and
        // digits.
        if (script != QChar::Script_Inherited && script != QChar::Script_Common && c.isLetter()) {
            // Latin letters beyond ASCII, such as U+00E9, come through here and add to the same
            // counter as the ASCII ones.
            count(script);
        }
    }
    // In script order, so that the result does not depend on the order of the text.
    std::sort(met.begin(), met.end());
    QList<QChar::Script> result;
    // Without letters met is empty and the loop body never runs, so the division by total cannot
    // meet a zero.
    for (const QChar::Script script : met) {
        // A script alone is the text's script whatever its share; Latin words (names, terms)
        // inside text of another script are common enough to deserve a look from a lower share on.
        const qint64 percent = counts[script] * 100 / total;
        // Of 17 Cyrillic and 3 Latin letters, Cyrillic has 85 % and Latin 15 %, and both are kept;
        // with 18 and 2, Latin falls to 10 % and is dropped. The lower threshold is for Latin
        // alone: 17 Latin and 3 Cyrillic letters give only Latin. The percentage is rounded down,
        // which changes nothing against whole-number thresholds: 39 of 98 letters is 39.8 % and
        // fails the 40 either way.
        if (met.size() == 1 || percent >= 40 || (script == QChar::Script_Latin && percent >= 15)) {
            result.append(script);
        }
    }
    // The scripts stand in enumeration order, not by share: for the 17 Cyrillic and 3 Latin
    // letters Latin comes first. A caller must not take the first entry for the most frequent
    // script.
    return result;
}
}
