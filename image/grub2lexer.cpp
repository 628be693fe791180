// GRUB 2's lexer as far as a menu needs it: words, quotes, escapes,
// comments, continued lines, and braces that stand alone.
#include "image/grub2lexer.h"

#include <QStringList>

namespace grub2 {

namespace {

bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A brace is a token of its own only as a whole word, as in GRUB.
bool endsWord(const QString& text, qsizetype i)
{
    return i >= text.size() || isBlank(text.at(i)) || text.at(i) == '\n' || text.at(i) == ';';
}

} // namespace

QList<Token> tokens(const QString& text)
{
    QList<Token> out;
    Token word;
    bool inWord = false;
    qsizetype i = 0;
    auto finishWord = [&] {
        if (inWord) {
            word.end = i;
            out << word;
        }
        word = Token();
        inWord = false;
    };
    auto separator = [&](TokenKind kind) {
        finishWord();
        Token t;
        t.kind = kind;
        t.begin = i;
        t.end = i + 1;
        out << t;
    };
    const qsizetype n = text.size();
    for (i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!inWord)
            word.begin = i;
        if (c == '\n' || c == ';') {
            separator(TokenKind::Separator);
        } else if (isBlank(c)) {
            finishWord();
        } else if (!inWord && c == '#') {
            while (i + 1 < n && text.at(i + 1) != '\n')
                ++i;
        } else if (!inWord && (c == '{' || c == '}') && endsWord(text, i + 1)) {
            separator(c == '{' ? TokenKind::Open : TokenKind::Close);
        } else if (c == '\\') {
            if (i + 1 < n && text.at(i + 1) == '\n') {
                ++i; // a continued line
            } else if (i + 1 < n) {
                inWord = true;
                word.text += text.at(++i);
            }
        } else if (c == '\'') {
            inWord = true;
            while (++i < n && text.at(i) != '\'')
                word.text += text.at(i);
        } else if (c == '"') {
            inWord = true;
            while (++i < n && text.at(i) != '"') {
                if (text.at(i) == '\\' && i + 1 < n &&
                    QString("$\"\\\n").contains(text.at(i + 1))) {
                    if (text.at(++i) != '\n')
                        word.text += text.at(i);
                    continue;
                }
                if (text.at(i) == '$')
                    word.hasVariable = true;
                word.text += text.at(i);
            }
        } else {
            inWord = true;
            if (c == '$')
                word.hasVariable = true;
            word.text += c;
        }
    }
    finishWord();
    return out;
}

QString withoutDevice(const QString& path)
{
    if (path.startsWith('(')) {
        const qsizetype close = path.indexOf(')');
        if (close > 0)
            return path.mid(close + 1);
    }
    return path;
}

void dropKeywords(QList<Token>* command)
{
    static const QStringList joining = {"then", "else", "do"};
    while (!command->isEmpty() && joining.contains(command->first().text))
        command->removeFirst();
}

// The other options (--class, --hotkey, --users, --unrestricted) say nothing here.
ItemName itemName(const QList<Token>& command)
{
    static const QStringList withArgument = {"--class", "--users", "--hotkey", "--id"};
    ItemName name;
    bool named = false;
    for (qsizetype i = 1; i < command.size(); ++i) {
        const QString& w = command.at(i).text;
        if (w.startsWith("--")) {
            const QString option = w.section('=', 0, 0);
            QString value = w.contains('=') ? w.section('=', 1) : QString();
            if (!w.contains('=') && withArgument.contains(option) && i + 1 < command.size())
                value = command.at(++i).text;
            if (option == "--id")
                name.id = value;
        } else if (!named) {
            name.label = w;
            named = true;
        }
    }
    return name;
}

} // namespace grub2
