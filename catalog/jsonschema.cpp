/*
 * Walks a JSON value and its schema side by side and gives the first breach as a translated
 * sentence, or an empty string when there is none. A Checker holds the root schema, because $ref
 * is looked up there from any depth. check() tests a value's own keywords and recurses into list
 * items; checkObject() takes the fields of an object and calls check() again for their names and
 * values. The path to the value grows on the way down, so a message can name the place.
 */
#include "catalog/jsonschema.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace jsonschema {

namespace {

// The path is empty only for the outermost value, which has no field name to show.
QString shown(const QString& where) { return where.isEmpty() ? QCoreApplication::translate("lodestrap", "The catalog") : where; }

QString typeWord(const QString& type)
{
    if (type == "object")
        return QCoreApplication::translate("lodestrap", "an object");
    if (type == "array")
        return QCoreApplication::translate("lodestrap", "a list");
    if (type == "string")
        return QCoreApplication::translate("lodestrap", "a text");
    if (type == "integer")
        return QCoreApplication::translate("lodestrap", "a whole number");
    if (type == "number")
        return QCoreApplication::translate("lodestrap", "a number");
    if (type == "boolean")
        return QCoreApplication::translate("lodestrap", "true or false");
    // A type without a wording here, such as "null", appears in the message as the schema writes
    // it.
    return type;
}

bool hasType(const QJsonValue& value, const QString& type)
{
    if (type == "object")
        return value.isObject();
    if (type == "array")
        return value.isArray();
    if (type == "string")
        return value.isString();
    if (type == "boolean")
        return value.isBool();
    if (type == "number")
        return value.isDouble();
    if (type == "integer") {
        const double d = value.toDouble();
        return value.isDouble() && std::floor(d) == d && std::fabs(d) <= 9007199254740992.0;
    }
    if (type == "null")
        return value.isNull();
    // A type name not listed above is met by no value.
    return false;
}

QString member(const QString& where, const QString& name)
{
    return where.isEmpty() ? name : where + "." + name;
}

struct Checker {
    // Held by reference, so the root schema must outlive the Checker.
    const QJsonObject& root;

    // Follows one $ref: for "#/$defs/version", mid(8) drops "#/$defs/" and leaves "version" to
    // look up. The definition replaces the whole schema, so keywords written beside the $ref don't
    // count. Any other form of $ref leaves the schema as it is.
    QJsonObject resolved(const QJsonObject& schema) const
    {
        const QString ref = schema.value("$ref").toString();
        if (!ref.startsWith("#/$defs/"))
            return schema;
        return root.value("$defs").toObject().value(ref.mid(8)).toObject();
    }

    QString check(const QJsonValue& value, const QJsonObject& given, const QString& where) const
    {
        const QJsonObject schema = resolved(given);
        if (schema.contains("type")) {
            const QString type = schema.value("type").toString();
            if (!hasType(value, type))
                return QCoreApplication::translate("lodestrap", "%1 must be %2.").arg(shown(where), typeWord(type));
        }
        if (schema.contains("enum")) {
            const QJsonArray allowed = schema.value("enum").toArray();
            // The comparison includes the JSON type: the text "1" is not the number 1.
            if (!allowed.contains(value)) {
                QStringList words;
                for (const QJsonValue& a : allowed)
                    words << (a.isString() ? "\"" + a.toString() + "\"" : QString::number(a.toDouble()));
                return QCoreApplication::translate("lodestrap", "%1 must be one of %2.").arg(shown(where), words.join(", "));
            }
        }
        if (value.isString()) {
            const QString text = value.toString();
            // size() counts UTF-16 units, so a character outside the basic plane counts as two.
            if (schema.contains("minLength") && text.size() < schema.value("minLength").toInt())
                return schema.value("minLength").toInt() == 1
                           ? QCoreApplication::translate("lodestrap", "%1 must not be empty.").arg(shown(where))
                           : QCoreApplication::translate("lodestrap", "%1 must be at least %2 characters long.")
                                 .arg(shown(where))
                                 .arg(schema.value("minLength").toInt());
            if (schema.contains("maxLength") && text.size() > schema.value("maxLength").toInt())
                return QCoreApplication::translate("lodestrap", "%1 must be at most %2 characters long.")
                    .arg(shown(where))
                    .arg(schema.value("maxLength").toInt());
            if (schema.contains("pattern")) {
                const QRegularExpression pattern(schema.value("pattern").toString());
                // The match may lie anywhere in the text; a pattern meant for the whole text needs
                // its own ^ and $. A pattern that doesn't compile matches nothing, so the text is
                // refused.
                if (!pattern.match(text).hasMatch())
                    return QCoreApplication::translate("lodestrap", "%1 does not have the expected form: \"%2\".").arg(shown(where), text);
            }
        }
        if (value.isDouble() && schema.contains("minimum")
            && value.toDouble() < schema.value("minimum").toDouble())
            return QCoreApplication::translate("lodestrap", "%1 must be at least %2.")
                .arg(shown(where))
                .arg(schema.value("minimum").toDouble());
        if (value.isArray()) {
            const QJsonArray items = value.toArray();
            // Without minItems this is 0, and no list is shorter than that.
            const int fewest = schema.value("minItems").toInt();
            if (items.size() < fewest)
                return fewest == 1 ? QCoreApplication::translate("lodestrap", "%1 must not be empty.").arg(shown(where))
                                   : QCoreApplication::translate("lodestrap", "%1 must hold at least %2 entries.").arg(shown(where)).arg(fewest);
            if (schema.contains("items")) {
                const QJsonObject itemSchema = schema.value("items").toObject();
                for (int i = 0; i < items.size(); ++i) {
                    // Builds paths such as "versions[0]", to which member() then adds ".size" for
                    // a field of that entry.
                    const QString found =
                        check(items.at(i), itemSchema, QString("%1[%2]").arg(shown(where)).arg(i));
                    if (!found.isEmpty())
                        return found;
                }
            }
        }
        if (value.isObject())
            return checkObject(value.toObject(), schema, where);
        return QString();
    }

    QString checkObject(const QJsonObject& object, const QJsonObject& schema, const QString& where) const
    {
        // Missing fields are looked for before any present one is checked, so they are reported
        // first.
        for (const QJsonValue& name : schema.value("required").toArray())
            if (!object.contains(name.toString()))
                return QCoreApplication::translate("lodestrap", "%1 is missing.").arg(member(where, name.toString()));
        const QJsonObject properties = schema.value("properties").toObject();
        // Three cases for a field that properties doesn't list: false refuses it, an object is the
        // schema for its value, and true or no entry lets it pass.
        const QJsonValue additional = schema.value("additionalProperties");
        const QJsonObject names = schema.value("propertyNames").toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString here = member(where, it.key());
            if (!names.isEmpty()) {
                // The field's name is checked as if it were a text value, so pattern, enum and the
                // length limits work on names too.
                const QString found = check(QJsonValue(it.key()), names, here);
                if (!found.isEmpty())
                    return found;
            }
            QString found;
            if (properties.contains(it.key()))
                found = check(it.value(), properties.value(it.key()).toObject(), here);
            else if (additional.isBool() && !additional.toBool())
                found = QCoreApplication::translate("lodestrap", "%1 is not a field the catalog knows.").arg(here);
            else if (additional.isObject())
                found = check(it.value(), additional.toObject(), here);
            if (!found.isEmpty())
                return found;
        }
        return QString();
    }
};

} // namespace

QString problem(const QJsonValue& value, const QJsonObject& schema)
{
    // The Checker lives only for this expression, within the lifetime of the schema it refers to.
    return Checker{schema}.check(value, schema, QString());
}

} // namespace jsonschema
