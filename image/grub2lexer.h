// GRUB 2's script words as its own lexer splits them, with where each word
// stands in the text: shared by the menu reader and the menu editor.
#pragma once

#include <QList>
#include <QString>

namespace grub2 {

enum class TokenKind { Word, Separator, Open, Close };

struct Token {
    TokenKind kind = TokenKind::Word;
    QString text;             // quotes and escapes taken away
    bool hasVariable = false; // a "$" outside single quotes
    qsizetype begin = 0;      // the token's first character in the text
    qsizetype end = 0;        // one past its last character
};

QList<Token> tokens(const QString& text);

// "(hd0,1)/boot/vmlinuz" and "($root)/boot/vmlinuz" name /boot/vmlinuz.
QString withoutDevice(const QString& path);

// Words that join commands into a script ("then", "else", "do") come
// before the command itself on its line.
void dropKeywords(QList<Token>* command);

// The label and the --id of a "menuentry" or "submenu" command.
struct ItemName {
    QString label;
    QString id;
};
ItemName itemName(const QList<Token>& command);

} // namespace grub2
