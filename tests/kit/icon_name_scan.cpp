// The icon name scan: a light reading of C++ that knows brackets, string
// literals, calls, function and lambda definitions, structs and their
// aggregate tables. See icon_name_scan.h for what it finds.

#include "tests/kit/icon_name_scan.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <algorithm>

namespace IconNameScan {
namespace {

// Takes letters and digits of any script, as QChar does. Digits count too, so whoever looks for
// the start of a name has to rule out numbers itself.
bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Half open, so `end - begin` is the length and a span that reaches the end of a text has the
// text's size as its end.
struct Span {
  qsizetype begin = 0;  // first character
  qsizetype end = 0;    // one past the last
};

// `open` and `close` are the positions of the two round brackets, so the arguments are the text
// from `open + 1` up to `close`. The head of a named function definition is stored in the same
// form.
struct Call {
  QString name;
  QString qualifier;  // `Class` of `Class::name(`; empty when unqualified
  qsizetype open = 0;
  qsizetype close = 0;
};

// A function, constructor or named lambda with a body. `parameters` keeps an empty entry for each
// parameter without text, so that an index means the same here, in `iconParameters` and in the
// arguments of a call.
struct Definition {
  QString name;
  QString owner;  // the class of `Class::name(...) {`; empty for free functions and lambdas
  bool lambda = false;
  // Index into `m_Files`; the positions in `body` refer to that file's text.
  int file = 0;
  Span body;
  QStringList parameters;   // parameter names, empty where a parameter holds no text
  QSet<int> iconParameters;  // indices of the parameters handed on to a look-up
  QList<QPair<QString, QString>> initialisers;  // a constructor's `member(value)`
};

// `text` has the same length and the same line breaks as the source, so a position found in it
// gives the right line of the real file.
struct SourceFile {
  QString path;
  QString text;  // comments blanked
  QList<qsizetype> lineStarts;
  QList<Call> calls;  // in order of their opening bracket
  // Classes with a `Class::name(...) {` in this file. An unqualified call here is likely to mean
  // one of their members, which is how resolve() uses the set.
  QSet<QString> ownClasses;
};

// Comments become spaces and raw literals empty literals; line breaks stay.
QString blankComments(const QString &source) {
  // Each character is replaced by exactly one other, never removed, so positions and line numbers
  // stay true.
  QString text = source;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('/')) {
      while (i < n && text.at(i) != QLatin1Char('\n')) text[i++] = QLatin1Char(' ');
    } else if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
      // Also ends at the end of the text, so an unclosed comment is blanked up to there.
      while (i < n && !(text.at(i) == QLatin1Char('*') && i + 1 < n && text.at(i + 1) == QLatin1Char('/'))) {
        if (text.at(i) != QLatin1Char('\n')) text[i] = QLatin1Char(' ');
        ++i;
      }
      for (int k = 0; k < 2 && i < n; ++k) text[i++] = QLatin1Char(' ');
    } else if (c == QLatin1Char('R') && i + 1 < n && text.at(i + 1) == QLatin1Char('"') &&
               (i == 0 || !isIdentifierChar(text.at(i - 1)))) {
      // Between the quote and the bracket stands the delimiter, which has to be repeated at the
      // end: R"re( is closed by )re" and not by the first bracket and quote inside.
      const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
      if (open < 0) break;
      const QString closing = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
      const qsizetype close = text.indexOf(closing, open);
      const qsizetype last = close < 0 ? n : close + closing.size();
      for (qsizetype k = i; k < last; ++k)
        if (text.at(k) != QLatin1Char('\n')) text[k] = QLatin1Char(' ');
      // Two quotes are left where the literal began. The later steps then see an empty literal and
      // do not take brackets or quotes from its contents as code.
      text[i] = QLatin1Char('"');
      text[i + 1] = QLatin1Char('"');
      i = last;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      // A quote between two digits separates digits (1'000).
      if (c == QLatin1Char('\'') && i > 0 && i + 1 < n && text.at(i - 1).isLetterOrNumber() &&
          text.at(i + 1).isLetterOrNumber() && text.at(i - 1).isDigit()) {
        // Without this, the quote in 1'000 would open a character literal and the code after it
        // would be passed over as its contents.
        ++i;
        continue;
      }
      // Plain literals are stepped over unchanged, so that the two slashes in "a//b" do not start
      // a comment. A backslash takes the next character with it, and a line break ends a literal
      // that was not closed.
      ++i;
      while (i < n && text.at(i) != c && text.at(i) != QLatin1Char('\n')) i += text.at(i) == QLatin1Char('\\') ? 2 : 1;
      ++i;
    } else {
      ++i;
    }
  }
  return text;
}

// Expects a quote at `from` and returns the position just behind the closing one. Loops with their
// own ++i therefore go on from the result minus 1. A digit separator counts as a literal of one
// character.
qsizetype skipLiteral(const QString &text, qsizetype from) {
  const QChar quote = text.at(from);
  if (quote == QLatin1Char('\'') && from > 0 && from + 1 < text.size() && text.at(from - 1).isDigit() &&
      text.at(from + 1).isLetterOrNumber())
    return from + 1;
  qsizetype i = from + 1;
  while (i < text.size() && text.at(i) != quote && text.at(i) != QLatin1Char('\n'))
    i += text.at(i) == QLatin1Char('\\') ? 2 : 1;
  // An escape at the very end can carry `i` past the text, hence the limit.
  return qMin(i + 1, text.size());
}

// Angle brackets do not count, so a `<` in a comparison does not upset the depth.
bool isOpening(QChar c) { return c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('['); }
bool isClosing(QChar c) { return c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']'); }

// The index of the bracket closing the one at `open`, or -1.
qsizetype matching(const QString &text, qsizetype open) {
  // One counter serves all three kinds of bracket; it relies on the code being properly nested and
  // does not compare the kinds.
  int depth = 0;
  for (qsizetype i = open; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      // Brackets inside a literal must not count. The minus 1 makes up for the loop's own
      // increment.
      i = skipLiteral(text, i) - 1;
    } else if (isOpening(c)) {
      ++depth;
    } else if (isClosing(c)) {
      if (--depth == 0) return i;
    }
  }
  return -1;
}

// The pieces between `begin` and `end` separated by `separator` outside
// brackets and literals, trimmed.
QStringList splitTopLevel(const QString &text, qsizetype begin, qsizetype end, QChar separator = QLatin1Char(',')) {
  // For `a, g(b, c)` the pieces are `a` and `g(b, c)`, since the second comma lies one bracket
  // deep. The positions of the pieces are later used as argument and field indices.
  QStringList pieces;
  qsizetype start = begin;
  int depth = 0;
  for (qsizetype i = begin; i < end; ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      i = skipLiteral(text, i) - 1;
    } else if (isOpening(c)) {
      ++depth;
    } else if (isClosing(c)) {
      --depth;
    } else if (depth == 0 && c == separator) {
      pieces << text.mid(start, i - start).trimmed();
      start = i + 1;
    }
  }
  const QString last = text.mid(start, end - start).trimmed();
  // Empty text gives no pieces at all, so `f()` has no arguments. Once there was a separator, the
  // last piece is kept even when empty: `a,` gives `a` and an empty one.
  if (!last.isEmpty() || !pieces.isEmpty()) pieces << last;
  return pieces;
}

QStringList splitTopLevel(const QString &text, QChar separator = QLatin1Char(',')) {
  return splitTopLevel(text, 0, text.size(), separator);
}

// The contents of the string literals of `expression`.
QStringList literals(const QString &expression) {
  QStringList found;
  for (qsizetype i = 0; i < expression.size(); ++i) {
    const QChar c = expression.at(i);
    if (c == QLatin1Char('\'')) {
      i = skipLiteral(expression, i) - 1;
    } else if (c == QLatin1Char('"')) {
      const qsizetype end = skipLiteral(expression, i);
      // `end` is one past the closing quote, so 2 is taken off for both quotes: for "ab" at 0 the
      // end is 4 and the length 2. Escapes stay as they are written.
      found << expression.mid(i + 1, end - i - 2);
      i = end - 1;
    }
  }
  return found;
}

// Whether `expression` has `character` outside literals.
bool hasOutsideLiterals(const QString &expression, QChar character) {
  // Depth plays no part here, so a character inside brackets counts as well.
  for (qsizetype i = 0; i < expression.size(); ++i) {
    const QChar c = expression.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) i = skipLiteral(expression, i) - 1;
    else if (c == character) return true;
  }
  return false;
}

const QStringList &wrappers() {
  static const QStringList list = {
      QStringLiteral("QString::fromLatin1"), QStringLiteral("QString::fromUtf8"), QStringLiteral("QString::fromStdString"),
      QStringLiteral("QLatin1StringView"),   QStringLiteral("QLatin1String"),     QStringLiteral("QStringLiteral"),
      QStringLiteral("QString"),             QStringLiteral("QStringView"),       QStringLiteral("QLatin1Char")};
  return list;
}

// `expression` without the conversions around a name.
QString unwrap(QString expression) {
  // Peels one layer after another until nothing changes:
  // `QString::fromLatin1(name).toUtf8().constData()` loses its suffix, then its wrapper, and
  // leaves `name`. Other methods compare that result with parameter and member names.
  for (bool again = true; again;) {
    again = false;
    expression = expression.trimmed();
    for (const char *suffix : {".toLatin1().constData()", ".toUtf8().constData()", ".toLatin1().data()", ".constData()", ".toLatin1()",
                               ".toUtf8()"}) {
      if (expression.endsWith(QLatin1String(suffix))) {
        expression.chop(qsizetype(qstrlen(suffix)));
        again = true;
      }
    }
    for (const QString &wrapper : wrappers()) {
      if (!expression.startsWith(wrapper)) continue;
      qsizetype open = wrapper.size();
      while (open < expression.size() && expression.at(open).isSpace()) ++open;
      // A wrapper's name can be the beginning of a longer one: `QStringLiteral(` also starts with
      // `QString`. Asking for the bracket right after the name sorts this out, so the order of the
      // list does not matter.
      if (open >= expression.size() || expression.at(open) != QLatin1Char('(')) continue;
      // The bracket must close at the very end. In `QString(a) + QString(b)` the first one closes
      // earlier, and cutting there would tear the expression apart.
      if (matching(expression, open) != expression.size() - 1) continue;
      expression = expression.mid(open + 1, expression.size() - open - 2);
      again = true;
      break;
    }
    // The same rule for plain brackets: `(name)` becomes `name`, but `(a) + (b)` stays whole.
    if (expression.startsWith(QLatin1Char('(')) && matching(expression, 0) == expression.size() - 1) {
      expression = expression.mid(1, expression.size() - 2);
      again = true;
    }
  }
  return expression;
}

// The index of the top-level `?` of a conditional expression, or -1.
qsizetype conditionalMark(const QString &expression) {
  // A `?` inside brackets belongs to an inner expression: `f(a ? b : c)` gives -1.
  int depth = 0;
  for (qsizetype i = 0; i < expression.size(); ++i) {
    const QChar c = expression.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) i = skipLiteral(expression, i) - 1;
    else if (isOpening(c)) ++depth;
    else if (isClosing(c)) --depth;
    else if (depth == 0 && c == QLatin1Char('?')) return i;
  }
  return -1;
}

// The `:` that ends the middle operand of the conditional whose `?` is at `mark`.
qsizetype conditionalColon(const QString &expression, qsizetype mark) {
  int depth = 0;
  // Counts the conditionals opened within the middle operand. In `a ? b ? c : d : e` the first
  // colon closes the inner one and the second is the one returned.
  int nested = 0;
  for (qsizetype i = mark + 1; i < expression.size(); ++i) {
    const QChar c = expression.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      i = skipLiteral(expression, i) - 1;
    } else if (isOpening(c)) {
      ++depth;
    } else if (isClosing(c)) {
      --depth;
    } else if (depth == 0 && c == QLatin1Char('?')) {
      ++nested;
    } else if (depth == 0 && c == QLatin1Char(':')) {
      // A scope `::` is no separator, so both of its colons are stepped over.
      if (i + 1 < expression.size() && expression.at(i + 1) == QLatin1Char(':')) {
        ++i;
        continue;
      }
      if (i > 0 && expression.at(i - 1) == QLatin1Char(':')) continue;
      if (nested-- == 0) return i;
    }
  }
  return -1;
}

// Words that can stand before a round bracket without being a call. Without them `if (ready) {`
// would look just like a function definition with a body.
const QSet<QString> &keywords() {
  static const QSet<QString> set = {
      QStringLiteral("if"),          QStringLiteral("for"),         QStringLiteral("while"),
      QStringLiteral("switch"),      QStringLiteral("catch"),       QStringLiteral("return"),
      QStringLiteral("sizeof"),      QStringLiteral("alignof"),     QStringLiteral("decltype"),
      QStringLiteral("static_cast"), QStringLiteral("const_cast"),  QStringLiteral("reinterpret_cast"),
      QStringLiteral("dynamic_cast"), QStringLiteral("noexcept"),   QStringLiteral("defined"),
      QStringLiteral("static_assert"), QStringLiteral("Q_FOREACH"), QStringLiteral("foreach"),
      QStringLiteral("throw"),       QStringLiteral("new"),         QStringLiteral("delete"),
      QStringLiteral("operator"),    QStringLiteral("requires")};
  return set;
}

// The identifier ending just before `end` (spaces skipped) and where it starts.
QString identifierBefore(const QString &text, qsizetype end, qsizetype *start) {
  // `start` receives the position even when no name is found, and may be null for callers that do
  // not need it. Something that begins with a digit is a number and gives an empty name.
  qsizetype i = end;
  while (i > 0 && text.at(i - 1).isSpace()) --i;
  const qsizetype last = i;
  while (i > 0 && isIdentifierChar(text.at(i - 1))) --i;
  if (start != nullptr) *start = i;
  if (i == last || text.at(i).isDigit()) return QString();
  return text.mid(i, last - i);
}

// After the parameter list closing at `close`: the opening brace of a body,
// or -1 where no body follows.
qsizetype bodyAfter(const QString &text, qsizetype close) {
  // This is what tells a definition from a call: a call is followed by `;`, `,`, `)` or an
  // operator, which leads to -1.
  qsizetype i = close + 1;
  for (;;) {
    while (i < text.size() && text.at(i).isSpace()) ++i;
    if (i >= text.size()) return -1;
    if (text.at(i) == QLatin1Char('{')) return i;
    if (text.at(i) == QLatin1Char('-') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('>')) {
      // A trailing return type runs to the body.
      const qsizetype brace = text.indexOf(QLatin1Char('{'), i);
      const qsizetype stop = text.indexOf(QLatin1Char(';'), i);
      // A semicolon before the brace means that this was only a declaration, and the brace belongs
      // to later code.
      if (brace < 0 || (stop >= 0 && stop < brace)) return -1;
      return brace;
    }
    qsizetype word = i;
    while (word < text.size() && isIdentifierChar(text.at(word))) ++word;
    const QString token = text.mid(i, word - i);
    // These words may stand between the parameters and the body, in any order and number, as in
    // `const override {`.
    if (token == QLatin1String("const") || token == QLatin1String("override") || token == QLatin1String("noexcept") ||
        token == QLatin1String("mutable") || token == QLatin1String("final")) {
      i = word;
      continue;
    }
    return -1;
  }
}

// The name of a parameter declaration holding text (`const char *icon`,
// `const QString &name = QString()`), empty for other parameters.
QString textParameterName(const QString &declaration) {
  QString plain = declaration;
  // Drops the default value, so that the last identifier left is the name: `const QString &name =
  // QString()` is read as `const QString &name`.
  const QStringList parts = splitTopLevel(plain, QLatin1Char('='));
  if (!parts.isEmpty()) plain = parts.first();
  qsizetype start = 0;
  const QString name = identifierBefore(plain, plain.size(), &start);
  const QString type = plain.left(start);
  // `auto` counts as text because a lambda's parameter may well hold a name; a wrong guess matters
  // only if the parameter is handed to a look-up.
  const bool text = type.contains(QLatin1String("char")) || type.contains(QLatin1String("QString")) ||
                    type.contains(QLatin1String("QLatin1String")) || type.contains(QLatin1String("QByteArray")) ||
                    type.contains(QLatin1String("auto"));
  // With a single word, such as an unnamed `QString`, the word is taken as the name and the type
  // is empty, so the parameter counts as having no name.
  return text && !type.trimmed().isEmpty() ? name : QString();
}

// Works in two stages. The constructor reads the files, lists calls and definitions and finds out
// which functions pass a parameter on to a look-up. run() then takes the icon argument of each
// look-up and follows it back to the literals it can come from. Definitions, files and calls refer
// to each other by index and position.
class Scanner {
 public:
  explicit Scanner(const QMap<QString, QString> &files) {
    // QMap is sorted by key, so files are read, and their uses found, in the order of their paths.
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
      SourceFile file;
      file.path = it.key();
      file.text = blankComments(it.value());
      file.lineStarts << 0;
      for (qsizetype i = 0; i < file.text.size(); ++i)
        if (file.text.at(i) == QLatin1Char('\n')) file.lineStarts << i + 1;
      // Appended first, since readCalls() works on the stored entry and fills its list of calls.
      m_Files << file;
      readCalls(int(m_Files.size()) - 1);
    }
    // Waits until all files are read, because a helper may be defined in a later file than its
    // caller.
    findLookUpHelpers();
  }

  Result run() {
    for (int f = 0; f < m_Files.size(); ++f) {
      const SourceFile &file = m_Files.at(f);
      for (const Call &call : file.calls) {
        // The head of a definition is in the list of calls too, but its brackets hold parameters
        // and not arguments.
        if (isDefinitionAt(f, call.open)) continue;
        const QSet<int> indices = resolve(call, f);
        if (indices.isEmpty()) continue;
        const QStringList arguments = splitTopLevel(file.text, call.open + 1, call.close);
        const Definition *inner = innermostAround(f, call.open);
        // The outermost body is used so that a look-up inside a lambda also sees the variables of
        // the function around it.
        m_Scope = outermostAround(f, call.open);
        for (const int index : indices) {
          // The call leaves this argument to its default value.
          if (index >= arguments.size()) continue;
          // A helper's own parameter: its callers name the icon.
          if (inner != nullptr && inner->parameters.contains(unwrap(arguments.at(index)))) continue;
          analyse(f, arguments.at(index), where(f, call.open), 0);
        }
      }
    }
    // Comes after all look-ups, because reading them is what fills `m_IconFields`.
    readTables();
    // The same name at the same place counts once, for instance when both branches of a
    // conditional give it. The first one is kept, so the order does not change.
    for (QList<Use> *uses : {&m_Result.names, &m_Result.patterns, &m_Result.composed}) {
      QSet<QString> seen;
      QList<Use> unique;
      for (const Use &use : *uses)
        if (!seen.contains(use.name + QLatin1Char('\n') + use.where)) {
          seen.insert(use.name + QLatin1Char('\n') + use.where);
          unique << use;
        }
      *uses = unique;
    }
    return m_Result;
  }

 private:
  QString where(int f, qsizetype position) const {
    const QList<qsizetype> &starts = m_Files.at(f).lineStarts;
    const auto line = std::upper_bound(starts.begin(), starts.end(), position) - starts.begin();
    return m_Files.at(f).path + QLatin1Char(':') + QString::number(line);
  }

  // Every call and definition of the file; definitions become candidates
  // for look-up helpers.
  void readCalls(int f) {
    SourceFile &file = m_Files[f];
    const QString &text = file.text;
    // The search goes on just behind each opening bracket, not behind the closing one, so calls
    // nested in arguments get entries of their own, and `calls` is sorted by `open`.
    for (qsizetype open = text.indexOf(QLatin1Char('(')); open >= 0; open = text.indexOf(QLatin1Char('('), open + 1)) {
      if (isInsideLiteral(f, open)) continue;
      const qsizetype close = matching(text, open);
      if (close < 0) continue;
      qsizetype start = 0;
      QString name = identifierBefore(text, open, &start);
      QString qualifier;
      bool lambda = false;
      // No name before the bracket: this is either a plain pair of brackets, which is skipped, or
      // the parameter list of a lambda, which takes its name from the variable it is assigned to.
      if (name.isEmpty()) {
        // `name = [captures](parameters) {`
        qsizetype i = open;
        while (i > 0 && text.at(i - 1).isSpace()) --i;
        if (i == 0 || text.at(i - 1) != QLatin1Char(']')) continue;
        const qsizetype captures = text.lastIndexOf(QLatin1Char('['), i - 1);
        if (captures <= 0) continue;
        qsizetype j = captures;
        while (j > 0 && text.at(j - 1).isSpace()) --j;
        // The `=` must be a plain assignment. In `==`, `<=` or `+=` the character before it gives
        // it away, and then no variable is being defined.
        if (j < 2 || text.at(j - 1) != QLatin1Char('=') || QStringLiteral("=!<>+-*/").contains(text.at(j - 2))) continue;
        name = identifierBefore(text, j - 1, &start);
        if (name.isEmpty()) continue;
        lambda = true;
      } else {
        if (keywords().contains(name)) continue;
        // Looks at the two characters before the name: for `Panel::load(` they are colons and the
        // qualifier is `Panel`.
        if (start >= 2 && text.at(start - 1) == QLatin1Char(':') && text.at(start - 2) == QLatin1Char(':'))
          qualifier = identifierBefore(text, start - 2, nullptr);
      }
      QList<QPair<QString, QString>> initialisers;
      qsizetype body = bodyAfter(text, close);
      // The body of a constructor can be hidden behind its list of initialisers, where bodyAfter()
      // stops at the colon.
      if (body < 0 && !lambda) body = initialiserListBody(text, close, &initialisers);
      if (body >= 0) {
        const qsizetype bodyEnd = matching(text, body);
        if (bodyEnd < 0) continue;
        Definition definition;
        definition.name = name;
        definition.owner = qualifier;
        definition.lambda = lambda;
        definition.file = f;
        // The end is one past the closing brace, as in each Span.
        definition.body = {body, bodyEnd + 1};
        definition.initialisers = initialisers;
        for (const QString &parameter : splitTopLevel(text, open + 1, close)) definition.parameters << textParameterName(parameter);
        // The index is taken before the definition is appended, so the current size is the place
        // it will get. Both maps have to be filled before the append.
        m_DefinitionsAt.insert(qMakePair(f, open), int(m_Definitions.size()));
        m_DefinitionsOf[f] << int(m_Definitions.size());
        m_Definitions << definition;
        if (!qualifier.isEmpty()) file.ownClasses.insert(qualifier);
      }
      // Lambda heads are left out, while heads of named functions go in; readers of the list use
      // isDefinitionAt() to tell those from calls.
      if (!lambda) file.calls << Call{name, qualifier, open, close};
    }
  }

  // After a constructor's parameter list closing at `close`: the opening
  // brace of its body behind `: member(value), ...`, or -1.
  static qsizetype initialiserListBody(const QString &text, qsizetype close,
                                       QList<QPair<QString, QString>> *initialisers) {
    qsizetype i = close + 1;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    // A single colon starts the list; a double one is a scope.
    if (i + 1 >= text.size() || text.at(i) != QLatin1Char(':') || text.at(i + 1) == QLatin1Char(':')) return -1;
    ++i;
    for (;;) {
      while (i < text.size() && text.at(i).isSpace()) ++i;
      const qsizetype start = i;
      while (i < text.size() && (isIdentifierChar(text.at(i)) || text.at(i) == QLatin1Char(':'))) ++i;
      const QString member = text.mid(start, i - start);
      while (i < text.size() && text.at(i).isSpace()) ++i;
      // Each entry is a member or base name with its value in round or curly brackets; anything
      // else means that this was no initialiser list. Pairs collected up to then do no harm, as
      // the caller makes no definition when it gets -1.
      if (member.isEmpty() || i >= text.size() || (text.at(i) != QLatin1Char('(') && text.at(i) != QLatin1Char('{')))
        return -1;
      const qsizetype end = matching(text, i);
      if (end < 0) return -1;
      initialisers->append({member, text.mid(i + 1, end - i - 1)});
      i = end + 1;
      while (i < text.size() && text.at(i).isSpace()) ++i;
      if (i >= text.size()) return -1;
      // After a complete entry a curly brace can only be the body. In `: m_Icon(icon), m_Size{16}
      // {` the first brace follows a member name and is a value, the second follows a value and is
      // the body.
      if (text.at(i) == QLatin1Char('{')) return i;
      if (text.at(i) != QLatin1Char(',')) return -1;
      ++i;
    }
  }

  bool isInsideLiteral(int f, qsizetype position) {
    // Literals are skipped by walking the line from its start.
    const SourceFile &file = m_Files.at(f);
    const QList<qsizetype> &starts = file.lineStarts;
    // The first line start is 0, so there is always an entry to step back to. Starting at the line
    // is enough because skipLiteral() does not go on past a line break.
    const qsizetype lineStart = *(std::upper_bound(starts.begin(), starts.end(), position) - 1);
    for (qsizetype i = lineStart; i < position; ++i) {
      const QChar c = file.text.at(i);
      if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        const qsizetype end = skipLiteral(file.text, i);
        // The literal ends behind the position, so the position lies within it.
        if (end > position) return true;
        i = end - 1;
      }
    }
    return false;
  }

  // Bodies can lie within each other, and the one that begins last is the innermost. The pointer
  // goes into `m_Definitions` and stays valid only while nothing is appended there; that happens
  // just in readCalls().
  const Definition *innermostAround(int f, qsizetype position) const {
    const Definition *found = nullptr;
    for (const int d : m_DefinitionsOf.value(f)) {
      const Definition &definition = m_Definitions.at(d);
      if (definition.body.begin < position && position < definition.body.end &&
          (found == nullptr || definition.body.begin > found->body.begin))
        found = &definition;
    }
    return found;
  }

  Span outermostAround(int f, qsizetype position) const {
    // Outside of any body the whole file is the scope.
    Span span{0, m_Files.at(f).text.size()};
    bool inside = false;
    for (const int d : m_DefinitionsOf.value(f)) {
      const Definition &definition = m_Definitions.at(d);
      if (definition.body.begin < position && position < definition.body.end &&
          (!inside || definition.body.begin < span.begin)) {
        span = definition.body;
        inside = true;
      }
    }
    return span;
  }

  bool isDefinitionAt(int f, qsizetype open) const { return m_DefinitionsAt.contains(qMakePair(f, open)); }

  // The indices of the icon name arguments of `call` made in file `f`.
  QSet<int> resolve(const Call &call, int f) const {
    // `m_HelpersByName` holds just definitions that have an icon parameter, so functions of the
    // same name that have nothing to do with icons do not take part.
    QList<const Definition *> candidates;
    for (const int index : m_HelpersByName.value(call.name)) {
      const Definition &definition = m_Definitions.at(index);
      // A lambda is a local variable and cannot be called from another file.
      if (definition.lambda && definition.file != f) continue;
      candidates << &definition;
    }
    QSet<int> indices;
    // The starting point for all the rest: the first argument of fromTheme is an icon name.
    // Helpers are recognised because they end up here.
    if (call.name == QLatin1String("fromTheme") && (call.qualifier.isEmpty() || call.qualifier == QLatin1String("QIcon")))
      indices.insert(0);
    if (candidates.isEmpty()) return indices;
    const auto narrowed = [&](const auto &keep) {
      QList<const Definition *> kept;
      for (const Definition *definition : candidates)
        if (keep(*definition)) kept << definition;
      return kept;
    };
    QList<const Definition *> chosen;
    if (!call.qualifier.isEmpty()) {
      // The class named in the call comes first. If none fits, the qualifier may be a namespace,
      // so free functions and constructors, whose owner equals their name, are tried.
      chosen = narrowed([&](const Definition &d) { return d.owner == call.qualifier; });
      if (chosen.isEmpty()) chosen = narrowed([](const Definition &d) { return d.owner.isEmpty() || d.owner == d.name; });
    } else {
      const SourceFile &file = m_Files.at(f);
      // Without a qualifier the nearest candidates win: the same file, then classes this file
      // implements, then free functions, and only then all of them. Each step runs just when the
      // one before found nothing.
      chosen = narrowed([&](const Definition &d) { return d.file == f; });
      if (chosen.isEmpty()) chosen = narrowed([&](const Definition &d) { return file.ownClasses.contains(d.owner); });
      if (chosen.isEmpty()) chosen = narrowed([](const Definition &d) { return d.owner.isEmpty(); });
      if (chosen.isEmpty()) chosen = candidates;
    }
    // Overloads cannot be told apart by name, so their icon parameters are taken together.
    for (const Definition *definition : chosen) indices.unite(definition->iconParameters);
    return indices;
  }

  // Functions and lambdas handing a text parameter on to a look-up, until no
  // more are found.
  // The plain names (members, variables) files hand to a look-up.
  QSet<QString> lookedUpNames(int f) const {
    QSet<QString> names;
    const SourceFile &file = m_Files.at(f);
    for (const Call &call : file.calls) {
      const QSet<int> indices = resolve(call, f);
      // Definition heads are skipped, otherwise their parameter declarations would be read as
      // names handed to a look-up.
      if (indices.isEmpty() || isDefinitionAt(f, call.open)) continue;
      const QStringList arguments = splitTopLevel(file.text, call.open + 1, call.close);
      for (const int index : indices)
        if (index < arguments.size()) names.insert(unwrap(arguments.at(index)));
    }
    return names;
  }

  void findLookUpHelpers() {
    // Repeats because each helper found can make its callers helpers: once `a(icon)` is known to
    // call fromTheme(icon), a function `b(text, icon)` that calls a(icon) is found as well. It
    // ends because entries are only added and the number of parameters is finite.
    for (bool changed = true; changed;) {
      changed = false;
      // A constructor keeping a text parameter in a member that its class
      // hands to a look-up.
      QHash<int, QSet<QString>> lookedUp;
      for (int d = 0; d < m_Definitions.size(); ++d) {
        Definition &definition = m_Definitions[d];
        if (definition.initialisers.isEmpty()) continue;
        for (const auto &[member, value] : definition.initialisers) {
          // Links the constructor's parameter with the member: for `m_Icon(icon)` this is the
          // position of `icon`.
          const qsizetype p = definition.parameters.indexOf(unwrap(value));
          // An empty value, as in `m_Icon()`, would match the empty entry of a parameter without
          // text, so empty names are turned away.
          if (p < 0 || definition.parameters.at(p).isEmpty() || definition.iconParameters.contains(int(p))) continue;
          // Worked out once per file and pass, and only when needed. A new pass starts afresh,
          // since helpers found meanwhile can add names.
          if (!lookedUp.contains(definition.file)) lookedUp.insert(definition.file, lookedUpNames(definition.file));
          if (!lookedUp.value(definition.file).contains(member)) continue;
          definition.iconParameters.insert(int(p));
          if (!m_HelpersByName.value(definition.name).contains(d)) m_HelpersByName[definition.name] << d;
          changed = true;
        }
      }
      for (int d = 0; d < m_Definitions.size(); ++d) {
        Definition &definition = m_Definitions[d];
        // Without a text parameter nothing can be handed on; a function without parameters falls
        // under this too.
        if (std::all_of(definition.parameters.begin(), definition.parameters.end(),
                        [](const QString &p) { return p.isEmpty(); }))
          continue;
        const SourceFile &file = m_Files.at(definition.file);
        // Jumps to the first call in the body. This works only because `calls` is sorted by the
        // opening bracket.
        const auto first = std::lower_bound(file.calls.begin(), file.calls.end(), definition.body.begin,
                                            [](const Call &call, qsizetype at) { return call.open < at; });
        for (auto call = first; call != file.calls.end() && call->open < definition.body.end; ++call) {
          const QSet<int> indices = resolve(*call, definition.file);
          if (indices.isEmpty()) continue;
          const QStringList arguments = splitTopLevel(file.text, call->open + 1, call->close);
          for (const int index : indices) {
            if (index >= arguments.size()) continue;
            // Just a parameter that is passed on as it is counts, apart from conversions; for
            // `icon + "-dark"` no parameter is found.
            const qsizetype p = definition.parameters.indexOf(unwrap(arguments.at(index)));
            if (p < 0 || definition.parameters.at(p).isEmpty() || definition.iconParameters.contains(int(p))) continue;
            definition.iconParameters.insert(int(p));
            // A definition with two icon parameters comes by here twice but is listed once.
            if (!m_HelpersByName.value(definition.name).contains(d)) m_HelpersByName[definition.name] << d;
            changed = true;
          }
        }
      }
    }
  }

  // The expression starting at `from` up to the `;` (or unbalanced closing
  // bracket) that ends it.
  static QString expressionFrom(const QString &text, qsizetype from) {
    // A comma outside brackets ends the expression too, as between the declarators of `a = x, b =
    // y`.
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
      const QChar c = text.at(i);
      if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        i = skipLiteral(text, i) - 1;
      } else if (isOpening(c)) {
        ++depth;
      } else if (isClosing(c)) {
        // A bracket that was opened before `from`, such as the one of a `for` or of an argument
        // list.
        if (--depth < 0) return text.mid(from, i - from);
      } else if (depth == 0 && (c == QLatin1Char(';') || c == QLatin1Char(','))) {
        return text.mid(from, i - from);
      }
    }
    return text.mid(from);
  }

  void analyse(int f, const QString &argument, const QString &at, int depth) {
    // Each step to a variable, function or table adds one to the depth. The limit ends cycles such
    // as `a = b` with `b = a`.
    if (depth > 4) return;
    const QString expression = unwrap(argument);
    if (expression.isEmpty() || expression == QLatin1String("nullptr")) return;
    const qsizetype mark = conditionalMark(expression);
    if (mark >= 0) {
      const qsizetype colon = conditionalColon(expression, mark);
      if (colon > mark) {
        // Both branches can supply the name and both are followed, at the same depth, as no
        // variable was looked up. The condition is left out, so literals in it are not taken for
        // icon names.
        analyse(f, expression.mid(mark + 1, colon - mark - 1), at, depth);
        analyse(f, expression.mid(colon + 1), at, depth);
        return;
      }
    }
    const QStringList found = literals(expression);
    if (!found.isEmpty()) {
      const qsizetype arg = expression.indexOf(QLatin1String(".arg("));
      if (arg >= 0) {
        // The text with the placeholder is taken as the pattern; for `QString("step%1").arg(n)`
        // that is `step%1`.
        const auto pattern = std::find_if(found.begin(), found.end(),
                                          [](const QString &l) { return l.contains(QLatin1String("%1")); });
        // Position of the opening bracket in `.arg(`, four characters behind the dot.
        const qsizetype open = arg + 4;
        const qsizetype close = matching(expression, open);
        const QStringList arguments = close > open ? splitTopLevel(expression, open + 1, close) : QStringList();
        // Anything after the closing bracket, such as a second .arg(), makes the text more than
        // one pattern can describe, so the whole expression is reported as composed.
        if (pattern == found.end() || close != expression.size() - 1) {
          m_Result.composed << Use{expression, 0, at};
          return;
        }
        bool numeric = false;
        // The second argument of arg() is the field width: `.arg(n, 2)` gives 2. If it is missing
        // or not a plain number, the width is 0.
        const int width = arguments.size() >= 2 ? arguments.at(1).toInt(&numeric) : 0;
        m_Result.patterns << Use{*pattern, numeric ? width : 0, at};
        return;
      }
      // "Name" + QByteArray::number(n)
      static const QRegularExpression numbered(
          QStringLiteral(R"re(^(?:[\w:]+\s*\(\s*)?"([^"]*)"\s*\)?\s*\+\s*(?:QString|QByteArray)::number\s*\([^,()]*(?:\([^()]*\))?[^,()]*\)$)re"));
      if (const auto m = numbered.match(expression); m.hasMatch()) {
        // A literal with a number added is the same as a pattern: `"level" +
        // QByteArray::number(n)` becomes `level%1`.
        m_Result.patterns << Use{m.captured(1) + QStringLiteral("%1"), 0, at};
        return;
      }
      // Parts joined with a plus, or several literals, do not give one readable name, so the
      // expression is recorded as it is written.
      if (hasOutsideLiterals(expression, QLatin1Char('+')) || found.size() > 1) {
        m_Result.composed << Use{expression, 0, at};
        return;
      }
      m_Result.names << Use{found.first(), 0, at};
      return;
    }
    static const QRegularExpression member(QStringLiteral(R"(^[\w\s\[\]\.\->:]*(?:\.|->)\s*(\w+)$)"));
    static const QRegularExpression indexed(QStringLiteral(R"(^(\w+)\s*\[[^\]]*\]$)"));
    static const QRegularExpression called(QStringLiteral(R"(^([\w:]+)\s*\((.*)\)$)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression identifier(QStringLiteral(R"(^\w+$)"));
    const QString &text = m_Files.at(f).text;
    if (const auto m = member.match(expression); m.hasMatch()) {
      // Only the field's name is kept here. Its values stand in the tables of the struct it
      // belongs to, which readTables() goes through later.
      m_IconFields.insert(m.captured(1));
    } else if (const auto m = indexed.match(expression); m.hasMatch()) {
      // For `kIcons[i]` the index is unknown, so each element of the table `kIcons` in this file
      // counts as possible.
      const QRegularExpression table(QStringLiteral(R"(\b%1\s*(\[[^\]]*\])?\s*=?\s*\{)").arg(m.captured(1)));
      for (auto it = table.globalMatch(text); it.hasNext();) {
        const auto t = it.next();
        const qsizetype open = t.capturedEnd() - 1;
        const qsizetype close = matching(text, open);
        if (close < 0) continue;
        for (const QString &element : splitTopLevel(text, open + 1, close)) analyse(f, element, at, depth + 1);
      }
    } else if (const auto m = called.match(expression); m.hasMatch()) {
      // Cuts off the scopes, since definitions are stored by their bare name; all definitions of
      // that name, in whichever file, are followed.
      const QString name = m.captured(1).section(QStringLiteral("::"), -1);
      static const QRegularExpression returned(QStringLiteral(R"(\breturn\b)"));
      for (const Definition &definition : m_Definitions) {
        if (definition.name != name) continue;
        const QString &body = m_Files.at(definition.file).text;
        // Starts at the body and leaves at its end; returns of a lambda inside the body are read
        // as well.
        for (auto it = returned.globalMatch(body, definition.body.begin); it.hasNext();) {
          const auto r = it.next();
          if (r.capturedStart() >= definition.body.end) break;
          // Goes on in the file of the definition, because the variables in the returned
          // expression belong there.
          analyse(definition.file, expressionFrom(body, r.capturedEnd()), at, depth + 1);
        }
      }
    } else if (identifier.match(expression).hasMatch()) {
      // `for (auto [a, icon, b] : {{...}, ...})`
      static const QRegularExpression binding(QStringLiteral(R"(\[([\w\s,]+)\]\s*:(?!:))"));
      for (auto it = binding.globalMatch(text); it.hasNext();) {
        const auto b = it.next();
        QStringList bound = b.captured(1).split(QLatin1Char(','));
        for (QString &name : bound) name = name.trimmed();
        // The place of the name in the binding is the place of its value in each row: with
        // `[label, icon]` and the row `{"Open", "folder"}` the index is 1 and the value "folder".
        const qsizetype index = bound.indexOf(expression);
        if (index < 0) continue;
        const qsizetype open = text.indexOf(QLatin1Char('{'), b.capturedEnd());
        const qsizetype close = open < 0 ? -1 : matching(text, open);
        if (close < 0) continue;
        for (const QString &element : splitTopLevel(text, open + 1, close)) {
          // `{...}` or `std::tuple{...}`
          const qsizetype brace = element.indexOf(QLatin1Char('{'));
          if (brace < 0) continue;
          // Measured from the brace found and not from the start of the element, as a type name
          // such as `std::tuple` may stand before it.
          const qsizetype end = matching(element, brace);
          if (end > 0) analyse(f, splitTopLevel(element, brace + 1, end).value(index), at, depth + 1);
        }
      }
      const QRegularExpression given(
          QStringLiteral(R"(\b%1\s*(\[[^\]]*\])?\s*(=(?!=)|:(?!:)|\{))").arg(expression));
      // Within the function of the look-up first, else anywhere in the file
      // (members are given their value in another function).
      QList<QRegularExpressionMatch> values;
      // At depth 0 the variable belongs to the function of the look-up, which `m_Scope` describes.
      // Deeper down the expression may come from another function or file, where that span means
      // nothing, so the whole text is searched.
      for (auto it = given.globalMatch(text, depth == 0 ? m_Scope.begin : 0); it.hasNext();) {
        const auto g = it.next();
        if (depth == 0 && g.capturedStart() >= m_Scope.end) break;
        values << g;
      }
      // Nothing was found in the function itself, so the name is probably a member or a constant
      // of the file.
      if (values.isEmpty() && depth == 0)
        for (auto it = given.globalMatch(text); it.hasNext();) values << it.next();
      for (const QRegularExpressionMatch &g : values) {
        qsizetype from = g.capturedEnd();
        // With `icon{"name"}` the brace itself is part of the match; stepping back by one keeps it
        // in the value, so it is read as a list below.
        if (g.captured(2) == QLatin1String("{")) from -= 1;
        while (from < text.size() && text.at(from).isSpace()) ++from;
        if (from < text.size() && text.at(from) == QLatin1Char('[')) continue;  // a lambda
        const QString value = expressionFrom(text, from);
        if (value.trimmed().startsWith(QLatin1Char('{'))) {
          const QString inner = value.trimmed();
          const qsizetype close = matching(inner, 0);
          // Each element of a braced list is a possible value, be it one initial value or the list
          // a range-for runs over.
          if (close > 0)
            for (const QString &element : splitTopLevel(inner, 1, close)) analyse(f, element, at, depth + 1);
          continue;
        }
        analyse(f, value, at, depth + 1);
      }
    }
  }

  // The member names of a struct body, in order.
  static QStringList memberNames(const QString &text, qsizetype begin, qsizetype end) {
    // The order matters: the index of a name here is later used as the index of the value in a
    // table row.
    QStringList names;
    for (const QString &declaration : splitTopLevel(text, begin, end, QLatin1Char(';'))) {
      QString plain = declaration;
      plain.remove(QRegularExpression(QStringLiteral(R"(^\s*(public|private|protected)\s*:)")));
      plain = plain.trimmed();
      // Functions, static members, types and friends have no place in an aggregate's row and would
      // shift the indices of the fields behind them.
      if (plain.isEmpty() || plain.contains(QLatin1Char('(')) || plain.startsWith(QLatin1String("static ")) ||
          plain.startsWith(QLatin1String("using ")) || plain.startsWith(QLatin1String("typedef ")) ||
          plain.startsWith(QLatin1String("friend ")) || plain.startsWith(QLatin1String("enum ")))
        continue;
      const QStringList declarators = splitTopLevel(plain);
      // One declaration can hold several members: `int a, b` gives `a` and `b`, the type being
      // dropped as the text before the last identifier.
      for (int k = 0; k < declarators.size(); ++k) {
        QString declarator = declarators.at(k);
        declarator = splitTopLevel(declarator, QLatin1Char('=')).value(0);
        const qsizetype brace = declarator.indexOf(QLatin1Char('{'));
        // Default values in braces and array sizes stand behind the name and have to go before the
        // last identifier is read.
        if (brace >= 0) declarator.truncate(brace);
        const qsizetype bracket = declarator.indexOf(QLatin1Char('['));
        if (bracket >= 0) declarator.truncate(bracket);
        names << identifierBefore(declarator, declarator.size(), nullptr);
      }
    }
    return names;
  }

  // `open` is the table's opening brace and `indices` are the fields of `members` that hold icon
  // names.
  void readTableElements(int f, qsizetype open, const QList<int> &indices, const QStringList &members, bool doubleBraced) {
    const QString &text = m_Files.at(f).text;
    qsizetype close = matching(text, open);
    if (close < 0) return;
    if (doubleBraced) {
      qsizetype inner = open + 1;
      while (inner < close && text.at(inner).isSpace()) ++inner;
      // The second pair of braces that std::array allows: the inner brace must close right before
      // the outer one. In `{{"a", 1}, {"b", 2}}` it closes after the first row, so the outer brace
      // remains the table.
      if (inner < close && text.at(inner) == QLatin1Char('{') && matching(text, inner) + 1 >= close - 1) {
        open = inner;
        close = matching(text, inner);
      }
    }
    qsizetype start = open + 1;
    for (const QString &element : splitTopLevel(text, open + 1, close)) {
      // Searches on from the end of the previous row, so that two rows with the same text get
      // their own lines.
      const qsizetype at = text.indexOf(element, start);
      if (at >= 0) start = at + element.size();
      // A row that is not written in braces, such as a named constant, has no fields to pick from.
      if (!element.startsWith(QLatin1Char('{'))) continue;
      const qsizetype end = matching(element, 0);
      if (end < 0) continue;
      const QStringList values = splitTopLevel(element, 1, end);
      for (const int index : indices) {
        QString value;
        bool designated = false;
        // One designated value such as `.icon = "name"` makes the whole row go by names; a field
        // that is not mentioned is then left empty and not read by position.
        for (const QString &v : values) {
          if (v.startsWith(QLatin1Char('.'))) {
            designated = true;
            const QStringList parts = splitTopLevel(v.mid(1), QLatin1Char('='));
            if (parts.size() == 2 && parts.first() == members.at(index)) value = parts.at(1);
          }
        }
        if (!designated) value = values.value(index);
        // Starts at depth 1, so that a name in a row is searched for in the whole file; `m_Scope`
        // still belongs to the last look-up. The place reported is that of the row, not of the
        // look-up.
        if (!value.isEmpty()) analyse(f, value, where(f, qMax<qsizetype>(at, 0)), 1);
      }
    }
  }

  // The tables of every struct that has a field a look-up reads.
  void readTables() {
    // No look-up read a field, so no table can matter.
    if (m_IconFields.isEmpty()) return;
    static const QRegularExpression structure(QStringLiteral(R"(\bstruct\s+(\w+)?\s*(final\s*)?(:[^{;]*)?\{)"));
    static const QRegularExpression instanceAfter(QStringLiteral(R"(^\s*(const\s+)?\w+\s*\[[^\]]*\]\s*=?\s*\{)"));
    for (int f = 0; f < m_Files.size(); ++f) {
      const QString &text = m_Files.at(f).text;
      for (auto it = structure.globalMatch(text); it.hasNext();) {
        const auto s = it.next();
        // Each of the patterns here ends with the opening brace, so the brace is the last
        // character matched.
        const qsizetype open = s.capturedEnd() - 1;
        const qsizetype close = matching(text, open);
        if (close < 0) continue;
        const QStringList members = memberNames(text, open + 1, close);
        QList<int> indices;
        for (int k = 0; k < members.size(); ++k)
          if (m_IconFields.contains(members.at(k))) indices << k;
        if (indices.isEmpty()) continue;
        // `struct { ... } kTable[] = {...};`
        const QString after = text.mid(close + 1, 200);
        // Just the 200 characters behind the struct are looked at, and the match is relative to
        // them, so its position is moved back into the file's text.
        if (const auto a = instanceAfter.match(after); a.hasMatch())
          readTableElements(f, close + 1 + a.capturedEnd() - 1, indices, members, false);
        const QString name = s.captured(1);
        // An unnamed struct cannot be used anywhere else, so the table right behind it was the
        // only one.
        if (name.isEmpty()) continue;
        // Finds plain arrays such as `Row kRows[] = {`; the next pattern finds containers such as
        // `QList<Row> rows = {`, whose opening brace may be followed by a second one.
        const QRegularExpression plain(
            QStringLiteral(R"(\b%1\s+(const\s+)?\w+\s*\[[^\]]*\]\s*=?\s*\{)").arg(name));
        const QRegularExpression array(
            QStringLiteral(R"(\b(std::array|QList|QVector|std::vector|std::initializer_list)\s*<\s*(const\s+)?%1\b[^>]*>\s*(const\s+)?\w+\s*=?\s*\{)")
                .arg(name));
        // A struct of a source file has its tables there; one of a header
        // wherever the header is read.
        const bool header = m_Files.at(f).path.endsWith(QLatin1String(".h"));
        for (int g = 0; g < m_Files.size(); ++g) {
          if (!header && g != f) continue;
          const QString &other = m_Files.at(g).text;
          // A quick test that saves running two patterns over files that do not mention the
          // struct.
          if (!other.contains(name)) continue;
          for (auto t = plain.globalMatch(other); t.hasNext();) readTableElements(g, t.next().capturedEnd() - 1, indices, members, false);
          for (auto t = array.globalMatch(other); t.hasNext();) readTableElements(g, t.next().capturedEnd() - 1, indices, members, true);
        }
      }
    }
  }

  QList<SourceFile> m_Files;
  // Only ever appended to; the three maps below hold indices into it, so entries must not be
  // removed or reordered.
  QList<Definition> m_Definitions;
  // From the file and the position of the opening bracket to the definition; isDefinitionAt() uses
  // it to tell a head from a call.
  QHash<QPair<int, qsizetype>, int> m_DefinitionsAt;
  QHash<int, QList<int>> m_DefinitionsOf;
  Span m_Scope;  // where the variables of the look-up being read are given a value
  // Grows while findLookUpHelpers() runs, and each new entry changes what resolve() answers.
  QHash<QString, QList<int>> m_HelpersByName;
  // Filled by analyse() when the name comes from `row.icon` or the like, and used up by
  // readTables().
  QSet<QString> m_IconFields;
  Result m_Result;
};

}  // namespace

// The key of each entry is used as the path in the results and the value is the file's contents. A
// new Scanner is made for each call, so nothing is carried over from an earlier scan.
Result Scan(const QMap<QString, QString> &files) { return Scanner(files).run(); }

}  // namespace IconNameScan
