#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace i18n {

// Named arguments of a templated text: "plan" -> "Duskel" fills "Plan: {plan}".
using TemplateArguments = QHash<QString, QString>;

// Replaces every {name} that has an argument by the argument's text, unchanged. A placeholder without an
// argument stays as it is, and an argument's own text is never searched for placeholders.
QString fillTemplate(QStringView text, const TemplateArguments &arguments);

// The names of the {name} placeholders of a text, in order of first appearance, each once.
QStringList templatePlaceholders(QStringView text);

} // namespace i18n
