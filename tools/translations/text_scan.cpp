// Collects the texts of the program that lupdate cannot see on its own and
// writes them as QT_TRANSLATE_NOOP lines into one C++ file that lupdate then
// reads beside the sources:
//  - literals handed to small helpers that translate in a fixed context
//    (`seriesText("...")`, lambdas taking the text of an action, ...): every
//    function or lambda with a `const char *` parameter whose body passes
//    that parameter to `translate("Context", p)`, `Class::tr(p)` or, inside a
//    member function, to `tr(p)`;
//  - the names, tool tips and slider ends of the operator definitions
//    ("HDROperators.xml", "PPOperators.xml") and the catalogue tool tips
//    built from an operator's kernel name;
//  - keys the program composes at run time from a numbered pattern.
//
//   lmv_text_scan <source folder> <output file>

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>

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

// The helpers a file defines: functions and lambdas with a `const char *`
// parameter that their body translates.
QList<Helper> helpersIn(const QString &text) {
  static const QRegularExpression head(
      QStringLiteral(R"re(\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*const char\s*\*[^()]*)\)\s*(?:const\s*)?(?:->\s*[\w:]+\s*)?\{)re"));
  QList<Helper> helpers;
  auto it = head.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch match = it.next();
    const qsizetype open = match.capturedEnd() - 1;
    const qsizetype close = matchingBracket(text, open);
    if (close < 0) continue;
    const QString body = text.mid(open, close - open);
    const QStringList parameters = match.captured(2).split(QLatin1Char(','));
    for (int index = 0; index < parameters.size(); ++index) {
      static const QRegularExpression textParameter(QStringLiteral(R"re(^\s*const char\s*\*\s*(?:const\s+)?(\w+)\s*$)re"));
      const QRegularExpressionMatch parameter = textParameter.match(parameters.at(index));
      if (!parameter.hasMatch()) continue;
      const QString p = QRegularExpression::escape(parameter.captured(1));
      const QRegularExpression translate(QStringLiteral(R"re(\btranslate\(\s*"([^"]+)"\s*,\s*)re") + p +
                                         QStringLiteral(R"re(\s*[,)])re"));
      const QRegularExpression classTr(QStringLiteral(R"re(\b(\w+)::tr\(\s*)re") + p + QStringLiteral(R"re(\s*[,)])re"));
      const QRegularExpression bareTr(QStringLiteral(R"re((?<![\w:.>])tr\(\s*)re") + p + QStringLiteral(R"re(\s*[,)])re"));
      QString context;
      if (const auto m = translate.match(body); m.hasMatch()) context = m.captured(1);
      else if (const auto m = classTr.match(body); m.hasMatch()) context = m.captured(1);
      else if (bareTr.match(body).hasMatch()) context = enclosingClass(text, match.capturedStart());
      if (!context.isEmpty()) helpers.append({match.captured(1), index, context});
    }
  }
  return helpers;
}

// The literals handed to the given helpers in `text`.
void collectCalls(const QString &text, const QList<Helper> &helpers, QList<Text> *texts) {
  for (const Helper &helper : helpers) {
    const QRegularExpression call(QStringLiteral(R"re((?<![\w:.>])%1\s*\()re").arg(QRegularExpression::escape(helper.name)));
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

  // Helpers declared in headers serve every file that includes them.
  QHash<QString, QList<Helper>> headerHelpers;
  QStringList files;
  for (const char *folder : {"app", "gui", "modules", "model", "engine"}) {
    QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  files.sort();
  for (const QString &path : files) {
    if (!path.endsWith(QLatin1String(".h"))) continue;
    const QList<Helper> helpers = helpersIn(readText(path));
    if (!helpers.isEmpty()) headerHelpers.insert(path.mid(root.size() + 1), helpers);
  }
  static const QRegularExpression include(QStringLiteral(R"re(#include\s+"([^"]+)")re"));
  for (const QString &path : files) {
    const QString text = readText(path);
    QList<Helper> helpers = helpersIn(text);
    auto it = include.globalMatch(text);
    while (it.hasNext()) helpers += headerHelpers.value(it.next().captured(1));
    collectCalls(text, helpers, &texts);
  }

  collectOperatorTexts(root + QStringLiteral("/resources/operators/HDROperators.xml"), QStringLiteral("HDROperators.xml"),
                       &texts);
  collectOperatorTexts(root + QStringLiteral("/resources/operators/PPOperators.xml"), QStringLiteral("PPOperators.xml"),
                       &texts);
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
