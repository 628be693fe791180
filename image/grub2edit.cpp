#include "image/grub2edit.h"

#include "image/grub2lexer.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace grub2 {

namespace {

struct Insertion {
    qsizetype at = 0;
    QString text;
};

// A word GRUB reads as it is written; others go in single quotes.
QString scriptWord(const QString& word)
{
    static const QRegularExpression plain("^[A-Za-z0-9_.,:/=+@%-]+$");
    if (plain.match(word).hasMatch())
        return word;
    return "'" + QString(word).replace("'", "'\\''") + "'";
}

class Editor {
public:
    explicit Editor(const WordsForEntry& wordsFor) : wordsFor(wordsFor) {}

    QList<Insertion> insertions(const QString& text)
    {
        QList<Token> command;
        for (const Token& token : tokens(text)) {
            if (token.kind == TokenKind::Word) {
                command << token;
                continue;
            }
            if (skipping > 0) {
                if (token.kind == TokenKind::Open)
                    ++skipping;
                else if (token.kind == TokenKind::Close)
                    --skipping;
                command.clear();
                continue;
            }
            if (token.kind == TokenKind::Open) {
                open(command);
            } else {
                run(command);
                if (token.kind == TokenKind::Close && !blocks.isEmpty())
                    blocks.removeLast();
            }
            command.clear();
        }
        if (skipping == 0)
            run(command);
        return found;
    }

private:
    void open(QList<Token> command)
    {
        dropKeywords(&command);
        const QString name = command.isEmpty() ? QString() : command.first().text;
        if (name == "function") {
            skipping = 1;
            return;
        }
        // Only an entry's own lines say what it boots; an "if" inside it is
        // still the entry's.
        if (name == "menuentry")
            blocks << Block{true, itemName(command).label};
        else
            blocks << (blocks.isEmpty() ? Block{} : blocks.last());
    }

    void run(QList<Token> command)
    {
        dropKeywords(&command);
        if (blocks.isEmpty() || !blocks.last().inEntry || command.size() < 2)
            return;
        const QString name = command.first().text;
        if (name != "linux" && name != "linuxefi")
            return;
        QStringList options;
        for (qsizetype i = 2; i < command.size(); ++i)
            if (!command.at(i).hasVariable)
                options << command.at(i).text;
        QStringList words;
        for (const QString& word : wordsFor(blocks.last().label, withoutDevice(command.at(1).text), options.join(' ')))
            if (!std::any_of(command.begin(), command.end(), [&](const Token& t) { return t.text == word; }))
                words << scriptWord(word);
        if (words.isEmpty())
            return;
        for (qsizetype i = 2; i < command.size(); ++i)
            if (command.at(i).text == "---" || command.at(i).text == "--") {
                found << Insertion{command.at(i).begin, words.join(' ') + " "};
                return;
            }
        found << Insertion{command.last().end, " " + words.join(' ')};
    }

    const WordsForEntry& wordsFor;
    // Per open block: whether it is (in) an entry, and that entry's label.
    struct Block {
        bool inEntry = false;
        QString label;
    };
    QList<Block> blocks;
    int skipping = 0;
    QList<Insertion> found;
};

} // namespace

QString withEntryWords(const QString& text, const WordsForEntry& wordsFor)
{
    Editor editor(wordsFor);
    const QList<Insertion> insertions = editor.insertions(text);
    QString out = text;
    for (qsizetype i = insertions.size() - 1; i >= 0; --i)
        out.insert(insertions.at(i).at, insertions.at(i).text);
    return out;
}

} // namespace grub2
