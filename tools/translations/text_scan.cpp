// Collects the texts of the program that lupdate cannot see on its own and
// writes them as QT_TRANSLATE_NOOP lines into one C++ file that lupdate then
// reads beside the sources:
//  - literals marked through a macro around QT_TRANSLATE_NOOP, and literals
//    handed to small helpers that translate in a fixed context
//    (`seriesText("...")`, lambdas taking the text of an action, ...): every
//    function or lambda with a `const char *` parameter whose body passes
//    that parameter to `translate("Context", p)`, `Class::tr(p)` or, inside a
//    member function, to `tr(p)`;
//  - the names, tool tips and slider ends of the operator definitions
//    ("HDROperators.xml", "PPOperators.xml") and the catalogue tool tips
//    built from an operator's kernel name;
//  - the names and categories of the shipped post-processing presets;
//  - keys the program composes at run time from a numbered pattern.
//
//   lmv_text_scan <source folder> <output file>

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>

#include <algorithm>
#include <cstdio>

namespace {

struct Helper {
  QString name;
  int parameter = 0;  // index of the text parameter
  QString context;
};

struct Text {
  QString context;
  QString literal;  // as written in the source, quotes included
};

QString readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// The index just past the string literal starting at `from` (a quote).
qsizetype skipLiteral(const QString &text, qsizetype from) {
  const QChar quote = text.at(from);
  qsizetype i = from + 1;
  while (i < text.size() && text.at(i) != quote) i += text.at(i) == QLatin1Char('\\') ? 2 : 1;
  return qMin(i + 1, text.size());
}

// The index of the bracket closing the one at `open`, or -1.
qsizetype matchingBracket(const QString &text, qsizetype open) {
  int depth = 0;
  for (qsizetype i = open; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      i = skipLiteral(text, i) - 1;
    } else if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) {
      ++depth;
    } else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
      if (--depth == 0) return i;
    }
  }
  return -1;
}

// The top-level arguments between the brackets at `open` and `close`.
QStringList splitArguments(const QString &text, qsizetype open, qsizetype close) {
  QStringList arguments;
  qsizetype start = open + 1;
  int depth = 0;
  for (qsizetype i = open + 1; i < close; ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      i = skipLiteral(text, i) - 1;
    } else if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) {
      ++depth;
    } else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
      --depth;
    } else if (c == QLatin1Char(',') && depth == 0) {
      arguments << text.mid(start, i - start).trimmed();
      start = i + 1;
    }
  }
  arguments << text.mid(start, close - start).trimmed();
  return arguments;
}

// One or more adjacent plain string literals, nothing else.
bool isPlainLiteral(const QString &argument) {
  static const QRegularExpression literal(QStringLiteral(R"re(^("(?:[^"\\]|\\.)*"\s*)+$)re"));
  return literal.match(argument).hasMatch();
}

// The class of the member function whose definition precedes `position`.
QString enclosingClass(const QString &text, qsizetype position) {
  static const QRegularExpression definition(QStringLiteral(R"re(^[\w:<>*& ]*?\b(\w+)::~?\w+\s*\()re"),
                                             QRegularExpression::MultilineOption);
  QString found;
  auto it = definition.globalMatch(text.left(position));
  while (it.hasNext()) found = it.next().captured(1);
  return found;
}

// A function or named lambda with `const char *` parameters.
struct Candidate {
  QString name;
  QStringList parameters;  // the names of the `const char *` parameters, others empty
  QString body;
  QString enclosing;  // class of the member function it lies in or is
};

QList<Candidate> candidatesIn(const QString &text) {
  static const QRegularExpression head(QStringLiteral(R"re(\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\()re"));
  static const QRegularExpression tail(QStringLiteral(R"re(^\s*(?:const\s*)?(?:override\s*)?(?:->\s*[\w:*& ]+?\s*)?\{)re"));
  static const QRegularExpression textParameter(
      QStringLiteral(R"re(^const char\s*\*\s*(?:const\s+)?(\w+)$)re"));
  static const QStringList keywords = {QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"),
                                       QStringLiteral("switch"), QStringLiteral("catch"), QStringLiteral("return")};
  QList<Candidate> candidates;
  auto it = head.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    if (keywords.contains(match.captured(1))) continue;
    const qsizetype open = match.capturedEnd() - 1;
    const qsizetype close = matchingBracket(text, open);
    if (close < 0) continue;
    const QString parameterText = text.mid(open + 1, close - open - 1);
    if (!parameterText.contains(QLatin1String("const char"))) continue;
    const QRegularExpressionMatch after = tail.match(QStringView(text).mid(close + 1, 200));
    if (!after.hasMatch()) continue;
    const qsizetype bodyOpen = close + after.capturedLength();
    const qsizetype bodyClose = matchingBracket(text, bodyOpen);
    if (bodyClose < 0) continue;
    Candidate c;
    c.name = match.captured(1);
    for (const QString &parameter : splitArguments(text, open, close)) {
      const QRegularExpressionMatch m = textParameter.match(parameter.simplified());
      c.parameters << (m.hasMatch() ? m.captured(1) : QString());
    }
    c.body = text.mid(bodyOpen, bodyClose - bodyOpen);
    c.enclosing = enclosingClass(text, bodyOpen);
    candidates << c;
  }
  return candidates;
}

// The context in which `body` translates the text parameter `p`, given the
// helpers already known; empty when it does not.
QString translationContext(const Candidate &c, const QString &p, const QList<Helper> &known) {
  const QString e = QRegularExpression::escape(p);
  const QRegularExpression translate(QStringLiteral(R"re(\btranslate\(\s*"([^"]+)"\s*,\s*)re") + e +
                                     QStringLiteral(R"re(\s*[,)])re"));
  const QRegularExpression classTr(QStringLiteral(R"re(\b(\w+)::tr\(\s*)re") + e + QStringLiteral(R"re(\s*[,)])re"));
  const QRegularExpression bareTr(QStringLiteral(R"re((?<![\w:.>])tr\(\s*)re") + e + QStringLiteral(R"re(\s*[,)])re"));
  if (const auto m = translate.match(c.body); m.hasMatch()) return m.captured(1);
  if (const auto m = classTr.match(c.body); m.hasMatch()) return m.captured(1);
  if (bareTr.match(c.body).hasMatch()) return c.enclosing;
  // Handed on to a helper at its text position.
  for (const Helper &helper : known) {
    if (helper.name == c.name) continue;
    const QRegularExpression call(
        QStringLiteral(R"re((?<![\w:.>])%1\s*\()re").arg(QRegularExpression::escape(helper.name)));
    auto it = call.globalMatch(c.body);
    while (it.hasNext()) {
      const qsizetype open = it.next().capturedEnd() - 1;
      const qsizetype close = matchingBracket(c.body, open);
      if (close < 0) continue;
      const QStringList arguments = splitArguments(c.body, open, close);
      if (helper.parameter < arguments.size() && arguments.at(helper.parameter) == p) return helper.context;
    }
  }
  return QString();
}

// Adds to `known` every helper among `candidates` that translates one of its
// text parameters, directly or through a helper already known; true when
// something was added.
bool resolveHelpers(const QList<Candidate> &candidates, QList<Helper> *known) {
  bool added = false;
  for (const Candidate &c : candidates) {
    for (int index = 0; index < c.parameters.size(); ++index) {
      if (c.parameters.at(index).isEmpty()) continue;
      const bool have = std::any_of(known->cbegin(), known->cend(), [&](const Helper &h) {
        return h.name == c.name && h.parameter == index;
      });
      if (have) continue;
      const QString context = translationContext(c, c.parameters.at(index), *known);
      if (context.isEmpty()) continue;
      known->append({c.name, index, context});
      added = true;
    }
  }
  return added;
}

// Macros that mark their argument for translation in a fixed context:
// "#define KEY(text) QT_TRANSLATE_NOOP("Context", text)".
QList<Helper> markingMacrosIn(const QString &text) {
  static const QRegularExpression macro(
      QStringLiteral(R"re(#define\s+(\w+)\(\s*(\w+)\s*\)\s+QT_TRANSLATE_NOOP\(\s*"([^"]+)"\s*,\s*\2\s*\))re"));
  QList<Helper> helpers;
  auto it = macro.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    helpers.append({m.captured(1), 0, m.captured(3)});
  }
  return helpers;
}

// The literals handed to the given helpers in `text`.
void collectCalls(const QString &text, const QList<Helper> &helpers, QList<Text> *texts) {
  for (const Helper &helper : helpers) {
    const QRegularExpression call(QStringLiteral(R"re((?<![\w:])%1\s*\()re").arg(QRegularExpression::escape(helper.name)));
    auto it = call.globalMatch(text);
    while (it.hasNext()) {
      const qsizetype open = it.next().capturedEnd() - 1;
      const qsizetype close = matchingBracket(text, open);
      if (close < 0) continue;
      const QStringList arguments = splitArguments(text, open, close);
      if (helper.parameter < arguments.size() && isPlainLiteral(arguments.at(helper.parameter)))
        texts->append({helper.context, arguments.at(helper.parameter)});
    }
  }
}

QString cLiteral(const QString &text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
    if (c == QLatin1Char('\n')) {
      out += QStringLiteral("\\n");
      continue;
    }
    out += c;
  }
  return out + QLatin1Char('"');
}

// The translated attributes of an operator definition file and the tool tip
// key "tooltip <kernel>" of every operator.
void collectOperatorTexts(const QString &path, const QString &context, QList<Text> *texts) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  QXmlStreamReader xml(&file);
  const QStringList translated = {QStringLiteral("name"), QStringLiteral("tooltip"), QStringLiteral("low"),
                                  QStringLiteral("high")};
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QString &name : translated) {
      const QString value = attributes.value(name).toString();
      if (!value.trimmed().isEmpty()) texts->append({context, cLiteral(value)});
    }
    if (xml.name() == QLatin1String("operator") && attributes.hasAttribute(QStringLiteral("kernel")))
      texts->append({context, cLiteral(QStringLiteral("tooltip ") + attributes.value(QStringLiteral("kernel")).toString())});
  }
}

// The names and categories of the shipped post-processing presets.
void collectPresetTexts(const QString &folder, QList<Text> *texts) {
  QDirIterator it(folder, {QStringLiteral("pp_v2_*.ini")}, QDir::Files);
  QStringList paths;
  while (it.hasNext()) paths << it.next();
  paths.sort();
  for (const QString &path : paths) {
    const QSettings ini(path, QSettings::IniFormat);
    // An unquoted value with commas reads as a list.
    auto text = [&ini](const char *key) {
      const QVariant value = ini.value(QLatin1String(key));
      return value.userType() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                        : value.toString();
    };
    if (!text("DisplayName").isEmpty()) texts->append({QStringLiteral("PPPreset"), cLiteral(text("DisplayName"))});
    for (const char *key : {"Category", "SearchTag"})
      if (!text(key).isEmpty()) texts->append({QStringLiteral("PPPresetCategory"), cLiteral(text(key))});
  }
}

// Keys composed at run time from a numbered pattern.
struct Pattern {
  const char *context;
  const char *pattern;
  int first;
  int last;
};

const Pattern kPatterns[] = {
    {"HDRMainWindow", "StyleSheet %1", 1, 7},
    {"HDRMainWindow", "Fontsize %1", 1, 5},
    {"HDRRAWDevelopmentWindow", "tooltip deGhostGradientButton%1", 1, 8},
    {"HDROperatorDockWidget", "tooltip deGhostGradientButton%1", 1, 8},
};

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: lmv_text_scan <source folder> <output file>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  QList<Text> texts;

  // Helpers declared in headers serve every file that includes them; a
  // helper may translate by handing its text on to another helper.
  QStringList files;
  for (const char *folder : {"app", "services", "kit", "gui", "modules", "model", "engine"}) {
    QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  files.sort();
  QHash<QString, QString> sources;
  QHash<QString, QList<Candidate>> candidates;
  for (const QString &path : files) {
    sources.insert(path, readText(path));
    candidates.insert(path, candidatesIn(sources.value(path)));
  }
  QHash<QString, QList<Helper>> headerHelpers;  // by include path
  for (const QString &path : files) {
    if (!path.endsWith(QLatin1String(".h"))) continue;
    QList<Helper> helpers = markingMacrosIn(sources.value(path));
    while (resolveHelpers(candidates.value(path), &helpers)) {
    }
    if (!helpers.isEmpty()) headerHelpers.insert(path.mid(root.size() + 1), helpers);
  }
  static const QRegularExpression include(QStringLiteral(R"re(#include\s+"([^"]+)")re"));
  for (const QString &path : files) {
    const QString &text = sources[path];
    QList<Helper> helpers = markingMacrosIn(text);
    auto it = include.globalMatch(text);
    while (it.hasNext()) helpers += headerHelpers.value(it.next().captured(1));
    while (resolveHelpers(candidates.value(path), &helpers)) {
    }
    collectCalls(text, helpers, &texts);
  }

  collectOperatorTexts(root + QStringLiteral("/resources/operators/HDROperators.xml"), QStringLiteral("HDROperators.xml"),
                       &texts);
  collectOperatorTexts(root + QStringLiteral("/resources/operators/PPOperators.xml"), QStringLiteral("PPOperators.xml"),
                       &texts);
  collectPresetTexts(root + QStringLiteral("/resources/settings"), &texts);
  for (const Pattern &p : kPatterns)
    for (int n = p.first; n <= p.last; ++n)
      texts.append({QLatin1String(p.context), cLiteral(QString::fromLatin1(p.pattern).arg(n))});

  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
    std::fprintf(stderr, "lmv_text_scan: cannot write %s\n", argv[2]);
    return 1;
  }
  QTextStream stream(&out);
  stream << "// Written by lmv_text_scan: texts lupdate cannot find on its own.\n"
            "#include <QtCore/QtGlobal>\n\n"
            "static const char *const kProgramTexts[] = {\n";
  QSet<QString> seen;
  for (const Text &t : texts) {
    const QString line = QStringLiteral("    QT_TRANSLATE_NOOP(%1, %2),\n").arg(cLiteral(t.context), t.literal);
    if (seen.contains(line)) continue;
    seen.insert(line);
    stream << line;
  }
  stream << "};\n";
  stream.flush();
  if (!out.commit()) {
    std::fprintf(stderr, "lmv_text_scan: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("lmv_text_scan: %lld texts\n", static_cast<long long>(seen.size()));
  return 0;
}
