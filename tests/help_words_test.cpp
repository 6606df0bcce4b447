// SPDX-License-Identifier: GPL-3.0-or-later
// Each language speaks with one set of words: its help names the switches, the board's menu and
// the board's controls as its catalogue translates them, and its menu entry and metainfo use the
// glossary's words for the pieces. A help that says "Klänge" where the options show "Töne"
// sends the player looking for a word no window has.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>

#include "formats/rtfreader.h"
#include "tests/languages.h"

namespace trelk::test {
namespace {

const QString kSource = QStringLiteral(TRELK_SOURCE_DIR "/");

QByteArray readSource(const QString& relative) {
  QFile file(kSource + relative);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A no-break space and a plain one read alike to the player.
QString plain(QString text) { return text.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' ')); }

// The catalogue's translations, by context and source.
QHash<QString, QString> catalogue(const QString& language) {
  QHash<QString, QString> out;
  QXmlStreamReader xml(readSource(QStringLiteral("translations/trelk_%1.ts").arg(language)));
  QString context, source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) out.insert(context + QLatin1Char('|') + source, xml.readElementText());
  }
  return out;
}

// What the help window shows of the language's help.
QString helpText(const std::string& language) {
  const QByteArray rtf = readSource(QString::fromStdString(language == "en" ? "assets/help.rtf" : "assets/help_" + language + ".rtf"));
  return plain(QString::fromStdString(rtf::read(std::string_view(rtf.constData(), std::size_t(rtf.size()))).text()));
}

bool isWordChar(QChar c) { return c.isLetterOrNumber(); }

// Whether `text` holds `word` standing alone (not inside a longer word); its first letter may
// be of either case, as a sentence's first word or a menu's capital has it.
bool names(const QString& text, const QString& word) {
  if (word.isEmpty()) return false;
  QString other = word;
  other[0] = word[0].isUpper() ? word[0].toLower() : word[0].toUpper();
  for (const QString& form : {word, other}) {
    for (qsizetype at = text.indexOf(form); at >= 0; at = text.indexOf(form, at + 1)) {
      const qsizetype end = at + form.size();
      const bool before = at == 0 || !isWordChar(text[at - 1]) || !isWordChar(form[0]);
      const bool after = end == text.size() || !isWordChar(text[end]) || !isWordChar(form.back());
      if (before && after) return true;
    }
  }
  return false;
}

// The words a player is sent looking for: each switch of the options, each item of the board's
// menu, each control of the board.
const struct Named {
  const char* context;
  const char* source;
} kNamed[] = {
    {"trelk::Options", "Sounds"},        {"trelk::Options", "Legal Move Indicators"},
    {"trelk::Options", "Peg Identifiers"}, {"trelk::Options", "On"},
    {"trelk::Options", "Off"},           {"trelk::BoardMenu", "Hint"},
    {"trelk::BoardMenu", "Undo last move"}, {"trelk::BoardMenu", "Restart"},
    {"trelk::BoardMenu", "Best times"},  {"trelk::BoardMenu", "Options"},
    {"trelk::BoardMenu", "Help"},        {"trelk::BoardMenu", "Exit"},
    {"trelk::Main", "undo last move"},   {"trelk::Main", "restart"},
    {"trelk::Main", "best times"},       {"trelk::Main", "options"},
    {"trelk::Main", "help"},             {"trelk::Main", "exit"},
};

class HelpWords : public testing::TestWithParam<std::string> {};

TEST_P(HelpWords, NameEachControlAsTheWindowsShowIt) {
  const std::string& language = GetParam();
  const QString help = helpText(language);
  ASSERT_FALSE(help.isEmpty());
  const QHash<QString, QString> words = language == "en" ? QHash<QString, QString>() : catalogue(QString::fromStdString(language));
  for (const Named& named : kNamed) {
    const QString key = QLatin1String(named.context) + QLatin1Char('|') + QLatin1String(named.source);
    const QString shown = plain(language == "en" ? QString::fromLatin1(named.source) : words.value(key));
    EXPECT_TRUE(names(help, shown)) << named.context << " \"" << named.source << "\" shows as \"" << shown.toStdString()
                                    << "\", which the help never says";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpWords, testing::ValuesIn([] {
                           std::vector<std::string> rows{"en"};
                           rows.insert(rows.end(), gameLanguages().begin(), gameLanguages().end());
                           return rows;
                         }()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A piece's word in the glossary: its forms, and the words its note rules out ("not kołek").
struct Piece {
  QStringList forms;
  QStringList shunned;
};

Piece piece(const QString& glossary, const QString& english) {
  Piece out;
  for (const QString& line : glossary.split(QLatin1Char('\n'))) {
    const QStringList cells = line.split(QLatin1Char('\t'));
    if (cells.size() < 3 || cells[0] != QLatin1String("piece")) continue;
    if (cells[1] != english && cells[1] != english + QLatin1Char('s')) continue;
    out.forms << cells[2];
    const QString note = cells.size() > 3 ? cells[3] : QString();
    const QRegularExpressionMatch plural = QRegularExpression(QStringLiteral("^plural (\\w+)")).match(note);
    if (plural.hasMatch()) out.forms << plural.captured(1);
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\b(?:not|nor) (?:an? )?(\\w+)"), QRegularExpression::UseUnicodePropertiesOption)
             .globalMatch(note))
      out.shunned << m.captured(1);
  }
  // An inflected form starts with the stem the forms share ("dołk" of dołek and dołki), where
  // that is a word's worth of letters.
  if (out.forms.size() > 1) {
    QString stem = out.forms[0];
    for (const QString& form : out.forms)
      while (!form.startsWith(stem, Qt::CaseInsensitive)) stem.chop(1);
    if (stem.size() >= 4) out.forms << stem;
  }
  return out;
}

// Whether a word of `text` starts with one of `forms`.
bool usesPiece(const QString& text, const QStringList& forms) {
  for (const QString& form : forms)
    if (QRegularExpression(QStringLiteral("(^|\\W)") + QRegularExpression::escape(form),
                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption)
            .match(text)
            .hasMatch())
      return true;
  return false;
}

bool usesWord(const QString& text, const QString& word) {
  return QRegularExpression(QStringLiteral("(^|\\W)") + QRegularExpression::escape(word) + QStringLiteral("($|\\W)"),
                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption)
      .match(text)
      .hasMatch();
}

// The language's texts of one element of the metainfo, joined.
QString metainfo(const QString& xml, const QString& element, const QString& lang) {
  QString out;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    if (!reader.readNextStartElement()) continue;
    if (reader.name() == element && reader.attributes().value(QStringLiteral("xml:lang")) == lang)
      out += reader.readElementText() + QLatin1Char('\n');
  }
  return out;
}

QString desktopValue(const QString& desktop, const QString& key, const QString& language) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(key + QLatin1Char('[') + language + QStringLiteral("]="))
                             + QStringLiteral("(.*)$"),
                         QRegularExpression::MultilineOption)
          .match(desktop);
  return m.captured(1);
}

class PieceWords : public testing::TestWithParam<std::string> {};

TEST_P(PieceWords, AreTheGlossarysInTheMenuEntryMetainfoAndHelp) {
  const QString language = QString::fromStdString(GetParam());
  const QString glossary = QString::fromUtf8(readSource(QStringLiteral("translations/glossary_%1.tsv").arg(language)));
  const Piece peg = piece(glossary, QStringLiteral("peg"));
  const Piece hole = piece(glossary, QStringLiteral("hole"));
  ASSERT_FALSE(peg.forms.isEmpty());
  ASSERT_FALSE(hole.forms.isEmpty());
  const QString desktop = QString::fromUtf8(readSource(QStringLiteral("dist/" TRELK_CMAKE_PROGRAM_ID ".desktop")));
  const QString xml = QString::fromUtf8(readSource(QStringLiteral("dist/" TRELK_CMAKE_PROGRAM_ID ".metainfo.xml")));
  const QString lang = QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
  const struct {
    const char* where;
    QString text;
    bool hole;  // long enough to name the holes too
  } places[] = {
      {"the menu entry's Comment", desktopValue(desktop, QStringLiteral("Comment"), language), true},
      {"the menu entry's Keywords", desktopValue(desktop, QStringLiteral("Keywords"), language), true},
      {"the metainfo's summary", metainfo(xml, QStringLiteral("summary"), lang), false},
      {"the metainfo's description", metainfo(xml, QStringLiteral("p"), lang), true},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.where);
    ASSERT_FALSE(place.text.isEmpty());
    EXPECT_TRUE(usesPiece(place.text, peg.forms)) << place.text.toStdString() << "\nnever says " << peg.forms.join(u'/').toStdString();
    if (place.hole) {
      EXPECT_TRUE(usesPiece(place.text, hole.forms)) << place.text.toStdString() << "\nnever says " << hole.forms.join(u'/').toStdString();
    }
  }
  QString everything = metainfo(xml, QStringLiteral("li"), lang) + helpText(GetParam());
  for (const auto& place : places) everything += QLatin1Char('\n') + place.text;
  for (const QString& shunned : peg.shunned + hole.shunned)
    EXPECT_FALSE(usesWord(everything, shunned)) << "\"" << shunned.toStdString() << "\", which the glossary rules out";
}

INSTANTIATE_TEST_SUITE_P(Languages, PieceWords, testing::ValuesIn(gameLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace trelk::test
