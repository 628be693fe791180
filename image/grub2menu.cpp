// Reading a GRUB 2 menu as text: its words as GRUB's own lexer splits them,
// and the menu entries that boot a Linux kernel.
#include "image/grub2menu.h"

#include "image/configparse.h"
#include "image/grub2lexer.h"

namespace grub2 {

namespace {

// Where an item stands in its menu: its number and its names.
struct ItemKey {
    int index = 0;
    QString label;
    QString id;
    int parent = -1; // the submenu it is in, as an index of the items; -1 at the top
    // Submenus around the item: 0 at the top.
    int depth = 0;
};

// One open brace. `Other` covers every brace not opened by a function, entry or submenu, so that
// its closing brace is matched as well.
struct Block {
    enum Type { Entry, Submenu, Function, Other } type = Other;
    int item = -1; // entries and submenus: their item
    QString kernel;
    QString initrd;
    QString options;
    // Set by a linux line; an entry closed without one is left out of the result.
    bool boots = false;
};

class Reader {
public:
    explicit Reader(const SourcedText& sourced) : sourced(sourced) {}

    void read(const QString& text, int depth)
    {
        QList<Token> command;
        for (const Token& token : tokens(text)) {
            if (token.kind == TokenKind::Word) {
                command << token;
                continue;
            }
            if (skipping > 0) {
                // A function's body is not run: only its braces count.
                if (token.kind == TokenKind::Open)
                    ++skipping;
                else if (token.kind == TokenKind::Close && --skipping == 0)
                    blocks.removeLast();
                command.clear();
                continue;
            }
            if (token.kind == TokenKind::Open) {
                open(command);
            } else {
                run(command, depth);
                if (token.kind == TokenKind::Close)
                    close();
            }
            command.clear();
        }
        if (skipping == 0)
            run(command, depth);
    }

    BootEntryLists result() const
    {
        BootEntryLists lists = entries;
        if (lists.count() == 0)
            return lists;
        lists.defaultLabel = lists.labels.first();
        if (defaultValue.isEmpty())
            return lists;
        // A default such as "1>0" is a path through submenus: item 0 of the submenu that is item 1
        // at the top.
        const QStringList wanted = defaultValue.split('>');
        for (qsizetype e = 0; e < entryItems.size(); ++e) {
            int item = entryItems.at(e);
            // With as many parts as levels, the walk below uses the last part on the top item and
            // never looks up parent -1.
            if (items.at(item).depth + 1 != wanted.size())
                continue;
            bool fits = true;
            for (qsizetype level = wanted.size() - 1; level >= 0 && fits; --level) {
                const QString& part = wanted.at(level);
                const ItemKey& key = items.at(item);
                // Each part may be a number, a label or an id. The empty id is excluded, or an
                // empty part would fit every item without one.
                fits = part == QString::number(key.index) || part == key.label ||
                       (!key.id.isEmpty() && part == key.id);
                item = key.parent;
            }
            if (fits) {
                lists.defaultLabel = lists.labels.at(e);
                break;
            }
        }
        return lists;
    }

private:
    // The innermost open entry; only an entry's own lines say what it boots.
    Block* innermostEntry() { return entryBlocks.isEmpty() ? nullptr : &blocks[entryBlocks.last()]; }

    // A new item's place: its number in its menu, counted per submenu.
    int newItem()
    {
        ItemKey key;
        key.parent = submenuItems.isEmpty() ? -1 : submenuItems.last();
        key.depth = key.parent < 0 ? 0 : items.at(key.parent).depth + 1;
        const qsizetype level = key.depth;
        while (counters.size() <= level)
            counters << 0;
        // Dropping the deeper counters makes each new submenu count from 0. For entry, submenu
        // with two entries, entry, the numbers are 0, 1, (0, 1), 2.
        counters.resize(level + 1);
        key.index = counters[level]++;
        items << key;
        return int(items.size() - 1);
    }

    static QStringList words(const QList<Token>& command)
    {
        QStringList list;
        for (const Token& t : command)
            list << t.text;
        return list;
    }

    void open(QList<Token> command)
    {
        dropKeywords(&command);
        const QString name = command.isEmpty() ? QString() : command.first().text;
        Block block;
        if (name == "function") {
            block.type = Block::Function;
            blocks << block;
            skipping = 1;
            return;
        }
        if (name == "menuentry" || name == "submenu") {
            block.type = name == "menuentry" ? Block::Entry : Block::Submenu;
            block.item = newItem();
            const ItemName name = itemName(command);
            items[block.item].label = name.label;
            items[block.item].id = name.id;
            if (block.type == Block::Entry)
                entryBlocks << blocks.size();
            else
                submenuItems << block.item;
        }
        blocks << block;
    }

    // A brace that closes nothing is ignored. Entries are added here, not in open(), because their
    // kernel, initrd and options are known only now. An entry that boots nothing has still used up
    // a number in its menu, as numeric defaults expect.
    void close()
    {
        if (blocks.isEmpty())
            return;
        const Block block = blocks.takeLast();
        if (block.type == Block::Entry)
            entryBlocks.removeLast();
        else if (block.type == Block::Submenu)
            submenuItems.removeLast();
        if (block.type == Block::Entry && block.boots) {
            const ItemKey& key = items.at(block.item);
            entries.append(block.kernel, block.initrd, key.label, block.options,
                           key.parent < 0 ? QString() : items.at(key.parent).label);
            // Kept in step with `entries`: the item at a position here belongs to the entry at
            // that position there.
            entryItems << block.item;
        }
    }

    // Conditions are not evaluated, so commands in both branches of an "if" take effect and the
    // later one wins.
    void run(QList<Token> command, int depth)
    {
        dropKeywords(&command);
        if (command.isEmpty())
            return;
        const QString name = command.first().text;
        // Points into `blocks`, so it must not be used after the read() below, which may add
        // blocks and move them.
        Block* entry = innermostEntry();
        if (entry && (name == "linux" || name == "linuxefi") && command.size() >= 2) {
            entry->boots = true;
            entry->kernel = withoutDevice(command.at(1).text);
            QStringList options;
            // A word with a variable is dropped whole: from "root=$dev ro quiet" remains "ro
            // quiet".
            for (qsizetype i = 2; i < command.size(); ++i)
                if (!command.at(i).hasVariable)
                    options << command.at(i).text;
            entry->options = options.join(' ');
        } else if (entry && (name == "initrd" || name == "initrdefi") && command.size() >= 2) {
            QStringList files;
            for (qsizetype i = 1; i < command.size(); ++i)
                if (!command.at(i).text.startsWith("--"))
                    files << withoutDevice(command.at(i).text);
            entry->initrd = configparse::mainInitrd(files);
        } else if (!entry && name == "set" && command.size() >= 2 &&
                   command.at(1).text.startsWith("default=")) {
            // "default=" has 8 characters, so "default=2" leaves "2". A value with a variable
            // leaves the earlier default standing.
            if (!command.at(1).hasVariable)
                defaultValue = command.at(1).text.mid(8);
        } else if (name == "set" && command.size() >= 2 &&
                   command.at(1).text.startsWith("prefix=")) {
            // "($root)/boot/grub": the device is this image, whatever its name.
            const QString value = withoutDevice(command.at(1).text.mid(7));
            if (!value.contains('$'))
                prefix = value;
        } else if ((name == "source" || name == "configfile" || name == ".") &&
                   command.size() >= 2 && sourced) {
            QString path = command.at(1).text;
            if (!prefix.isEmpty())
                path.replace("${prefix}", prefix).replace("$prefix", prefix);
            // `chain` stops a file from including itself, directly or through others, yet lets it
            // be read twice in a row. Depth alone would not bound the work: files that each source
            // the next one twice reach 65536 reads at level 16, so `budget` limits the total.
            if (depth >= maxDepth || budget <= 0 || chain.contains(path))
                return;
            --budget;
            const QString text = sourced(path);
            chain << path;
            read(text, depth + 1);
            chain.removeLast();
        }
    }

    static constexpr int maxDepth = 16;
    // A reference: the function has to outlive the reader.
    const SourcedText& sourced;
    QList<Block> blocks;
    // The next free number at each depth.
    QList<int> counters;
    // Braces open inside a function's body, its own included; 0 outside one.
    int skipping = 0;
    QStringList chain;
    int budget = configparse::maxIncludedReads;
    QString defaultValue;
    QString prefix;
    BootEntryLists entries;
    // Never shortened, so parent indexes stay valid after a submenu closes.
    QList<ItemKey> items;
    QList<qsizetype> entryBlocks; // indexes of the open entries' blocks
    QList<int> submenuItems;      // the open submenus' items
    QList<int> entryItems;        // each entry's item
};

} // namespace

BootEntryLists entriesFromText(const QString& text, const SourcedText& sourced)
{
    Reader reader(sourced);
    reader.read(text, 0);
    return reader.result();
}

QStringList scriptWords(const QString& text)
{
    QStringList words;
    for (const Token& t : tokens(text)) {
        switch (t.kind) {
        case TokenKind::Word:
            words << t.text;
            break;
        case TokenKind::Separator:
            words << ";";
            break;
        case TokenKind::Open:
            words << "{";
            break;
        case TokenKind::Close:
            words << "}";
            break;
        }
    }
    return words;
}

} // namespace grub2
