// A checker for the part of JSON Schema (2020-12) that the catalog's schema
// uses: $ref into $defs, type, enum, required, properties,
// additionalProperties, propertyNames, items, minItems, minLength,
// maxLength, pattern, minimum.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace jsonschema {

// The first place where `value` breaks `schema`, in words ("distributions[2].
// versions[0].size must be a whole number"); empty when it conforms.
QString problem(const QJsonValue& value, const QJsonObject& schema);

} // namespace jsonschema
