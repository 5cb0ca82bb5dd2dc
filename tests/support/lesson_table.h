/*
 * Turns the JSON lesson table into plain structs that a test can walk through without touching
 * JSON again. ReadLessonTable first indexes the lessons by name and then expands them one by one:
 * AddSteps follows the "from" chain to its root, and Step merges the outcomes and checks the
 * fields of a single step. The first thing that does not fit ends the reading in Refuse, so a
 * caller gets a whole table or an exception. The index must be complete before the first
 * expansion, since a lesson may start from one written further down.
 */
#pragma once
// The lesson table (tests/lessons/lessons.json) read for the desktop's
// player: every lesson as the flat list of steps it plays, the steps of the
// lesson it starts from included and each step's outcomes merged in. What
// the fields mean is said in the table itself; web/tests/lessons.test.cjs
// reads it the same way for the page. A table that names an unknown field,
// key, outcome or lesson is refused with an exception that says where: a
// typing error must not turn into a check that checks nothing.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace greedy::testing {

// The keys a lesson may press, by the table's names for them.
inline const QStringList& LessonKeys()
{
    static const QStringList keys{"Tab", "Shift+Tab", "Space", "Return", "keypad Enter", "Esc", "c", "Alt+C", "F5"};
    return keys;
}

// One thing a control shows: "Label4" its text, "StringGrid2 row 2" a row,
// "ListBox2 items" its items, "BitBtn3 enabled" whether it is enabled.
struct ShownProbe {
    // Selects which of the value fields below is filled; the others keep their defaults.
    enum class What { Text, Row, Items, Enabled };
    QString control;
    What what = What::Text;
    int row = 0;
    QString text;      // Text
    QStringList texts; // Row, Items
    bool enabled = false;

    // Builds the table's key for this probe again, the reverse of detail::Probe: control
    // "StringGrid2" with row 2 gives "StringGrid2 row 2". Change the two together.
    QString Name() const
    {
        switch (what) {
        case What::Text:
            return control;
        case What::Row:
            return QStringLiteral("%1 row %2").arg(control).arg(row);
        case What::Items:
            return control + QStringLiteral(" items");
        case What::Enabled:
            return control + QStringLiteral(" enabled");
        }
        return control;
    }
};

// A missing optional means the table says nothing about that part; an empty list of buttons would
// be a statement of its own.
struct AskedQuestion {
    QString text;
    std::optional<QStringList> buttons;
    std::optional<QString> focus; // the caption of the focused button
};

// One step after its outcomes are merged in. The defaults stand for fields the table leaves out,
// so an empty focusOn, click or key means that this action is not taken.
struct LessonStep {
    // A step inherited through "from" keeps the name of the lesson that wrote it, so a message
    // leads to the line to edit.
    QString origin; // "'a mouse step', step 1": where the table writes it
    QString focusOn;
    QString click;
    QString key;
    QString answerKey;   // the question answered by a key ...
    QString answerClick; // ... or by a click on the button with this caption
    // Tells a step that says nothing about the focus from one with "focus": null, since both leave
    // the focus text empty.
    bool checksFocus = false;
    QString focus; // empty: no control holds the focus
    QStringList focusAfterEach;
    std::vector<ShownProbe> shown;
    // Without a value the table makes no statement; an empty list states that no cell is offered.
    std::optional<QList<int>> offered;
    QString said; // empty: nothing is said
    std::optional<AskedQuestion> asked;
    // False marks the step that ends the program; AddSteps refuses a step that follows it.
    bool open = true;

    // What the step does, for messages.
    QString Action() const
    {
        // Joins the actions in a fixed order, as in "focus on ListBox2, key Tab". A click and a
        // key do not appear together, because Step refuses that pair.
        QStringList parts;
        if (!focusOn.isEmpty())
            parts << QStringLiteral("focus on %1").arg(focusOn);
        if (!click.isEmpty())
            parts << QStringLiteral("click %1").arg(click);
        if (!key.isEmpty())
            parts << QStringLiteral("key %1").arg(key);
        return parts.isEmpty() ? QStringLiteral("no action") : parts.join(QStringLiteral(", "));
    }
};

struct Lesson {
    QString name;
    std::vector<LessonStep> steps;
};

struct LessonTable {
    std::uint64_t seed = 0;
    QString decimalSeparator;
    std::vector<Lesson> lessons;
};

namespace detail {

// Being noreturn, it lets callers use a value right after the check without an else branch. Both
// texts go into one arg call, so a "%1" inside a lesson's name is not taken for a placeholder.
[[noreturn]] inline void Refuse(const QString& where, const QString& what)
{
    throw std::runtime_error(QStringLiteral("lesson table, %1: %2").arg(where, what).toStdString());
}

// Stops at the first field that is not in the list. It looks at this object's own keys, not at
// nested objects, which need a call of their own.
inline void OnlyKnownFields(const QJsonObject& object, const QStringList& known, const QString& where)
{
    for (const QString& field : object.keys()) {
        if (!known.contains(field))
            Refuse(where, QStringLiteral("unknown field \"%1\"").arg(field));
    }
}

// A missing field arrives as an undefined value and is refused like a wrong type, so callers test
// optional fields with contains() first. An empty list passes.
inline QStringList Texts(const QJsonValue& value, const QString& where)
{
    if (!value.isArray())
        Refuse(where, QStringLiteral("a list of texts expected"));
    QStringList texts;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString())
            Refuse(where, QStringLiteral("a list of texts expected"));
        texts << item.toString();
    }
    return texts;
}

// Refuses a missing value too, which makes a field mandatory wherever the caller does not ask
// contains() first, as with the text of a question. An empty text passes.
inline QString Text(const QJsonValue& value, const QString& where)
{
    if (!value.isString())
        Refuse(where, QStringLiteral("a text expected"));
    return value.toString();
}

inline ShownProbe Probe(const QString& name, const QJsonValue& value, const QString& where)
{
    // Anchored at both ends, so a misspelt suffix fails instead of being cut off. "StringGrid2 row
    // 2" captures "StringGrid2", "row" and "2"; "ListBox2 items" leaves groups 2 and 3 empty and
    // fills 4. Which group is filled decides the kind of probe below.
    static const QRegularExpression form(QStringLiteral("^(\\w+)(?: (row) (\\d+)| (items)| (enabled))?$"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        Refuse(where, QStringLiteral("\"%1\" is not a thing a control shows").arg(name));
    ShownProbe probe;
    probe.control = match.captured(1);
    const QString in = where + QStringLiteral(", shown \"%1\"").arg(name);
    if (!match.captured(2).isEmpty()) {
        probe.what = ShownProbe::What::Row;
        probe.row = match.captured(3).toInt();
        probe.texts = Texts(value, in);
    } else if (!match.captured(4).isEmpty()) {
        probe.what = ShownProbe::What::Items;
        probe.texts = Texts(value, in);
    } else if (!match.captured(5).isEmpty()) {
        probe.what = ShownProbe::What::Enabled;
        if (!value.isBool())
            Refuse(in, QStringLiteral("true or false expected"));
        probe.enabled = value.toBool();
    } else {
        // No suffix: the probe keeps its default kind, the control's text.
        probe.text = Text(value, in);
    }
    return probe;
}

// The step's own fields over those of its outcomes.
inline QJsonObject WithOutcomes(const QJsonObject& step, const QJsonObject& outcomes, const QString& where)
{
    // The field may be one name or a list of names; when it is absent, no names are collected and
    // the step's own fields pass through.
    const QJsonValue named = step.value(QStringLiteral("outcome"));
    QStringList names;
    if (named.isString())
        names << named.toString();
    else if (!named.isUndefined())
        names = Texts(named, where + QStringLiteral(", outcome"));
    QJsonObject merged;
    for (const QString& name : names) {
        if (!outcomes.contains(name))
            Refuse(where, QStringLiteral("no outcome \"%1\"").arg(name));
        const QJsonObject outcome = outcomes.value(name).toObject();
        // insert replaces a field whole, so among several outcomes the later one wins. Nested
        // objects are not joined: a "shown" from the second outcome takes the place of the first
        // one's entire "shown".
        for (auto field = outcome.begin(); field != outcome.end(); ++field)
            merged.insert(field.key(), field.value());
    }
    // The step's own fields go in last and therefore override what the outcomes brought.
    for (auto field = step.begin(); field != step.end(); ++field)
        merged.insert(field.key(), field.value());
    // Both have done their work by now: the names are resolved and the remarks are not played.
    merged.remove(QStringLiteral("outcome"));
    merged.remove(QStringLiteral("about"));
    return merged;
}

// Reads one step in two stages: merge the outcomes, then convert and check each field. The checks
// look at the merged step, so an outcome can supply the answer that a step's question needs.
inline LessonStep Step(const QJsonObject& written, const QJsonObject& outcomes, const QString& where)
{
    static const QStringList fields{"about", "outcome", "focusOn", "click", "key",   "answer", "focus",
                                    "focusAfterEach", "shown", "offered", "said", "asked", "open"};
    OnlyKnownFields(written, fields, where);
    const QJsonObject step = WithOutcomes(written, outcomes, where);
    // Checked again because the merge may have brought in fields from an outcome, which the first
    // check did not see.
    OnlyKnownFields(step, fields, where);

    LessonStep result;
    result.origin = where;
    if (step.contains(QStringLiteral("focusOn")))
        result.focusOn = Text(step.value(QStringLiteral("focusOn")), where);
    if (step.contains(QStringLiteral("click")))
        result.click = Text(step.value(QStringLiteral("click")), where);
    if (step.contains(QStringLiteral("key"))) {
        result.key = Text(step.value(QStringLiteral("key")), where);
        if (!LessonKeys().contains(result.key))
            Refuse(where, QStringLiteral("no key \"%1\"").arg(result.key));
    }
    // focusOn is not part of this rule and may accompany either action.
    if (!result.click.isEmpty() && !result.key.isEmpty())
        Refuse(where, QStringLiteral("a click and a key in one step"));
    if (step.contains(QStringLiteral("answer"))) {
        const QJsonObject answer = step.value(QStringLiteral("answer")).toObject();
        OnlyKnownFields(answer, {"key", "click"}, where + QStringLiteral(", answer"));
        result.answerKey = answer.value(QStringLiteral("key")).toString();
        result.answerClick = answer.value(QStringLiteral("click")).toString();
        // Equal emptiness means neither or both were given. With key "Esc" and no click the sides
        // are false and true, so the answer is accepted.
        if (result.answerKey.isEmpty() == result.answerClick.isEmpty())
            Refuse(where, QStringLiteral("an answer is one key or one click"));
        if (!result.answerKey.isEmpty() && !LessonKeys().contains(result.answerKey))
            Refuse(where, QStringLiteral("no key \"%1\"").arg(result.answerKey));
    }
    if (step.contains(QStringLiteral("focus"))) {
        const QJsonValue focus = step.value(QStringLiteral("focus"));
        // Set apart from the text, because null is a real expectation here: no control has the
        // focus.
        result.checksFocus = true;
        result.focus = focus.isNull() ? QString() : Text(focus, where + QStringLiteral(", focus"));
    }
    if (step.contains(QStringLiteral("focusAfterEach"))) {
        result.focusAfterEach = Texts(step.value(QStringLiteral("focusAfterEach")), where);
        // The result's key is already filled at this point, so the "key" block has to stay above
        // this one.
        if (result.key.isEmpty() || result.focusAfterEach.isEmpty())
            Refuse(where, QStringLiteral("focusAfterEach needs a key and at least one control"));
    }
    // A step without "shown" yields an empty object and the loop does nothing. QJsonObject
    // iterates by sorted key, so the probes do not follow the order in the table.
    const QJsonObject shown = step.value(QStringLiteral("shown")).toObject();
    for (auto probe = shown.begin(); probe != shown.end(); ++probe)
        result.shown.push_back(Probe(probe.key(), probe.value(), where));
    if (step.contains(QStringLiteral("offered"))) {
        QList<int> cells;
        for (const QJsonValue& cell : step.value(QStringLiteral("offered")).toArray()) {
            if (!cell.isDouble())
                Refuse(where, QStringLiteral("offered: cell numbers expected"));
            cells << cell.toInt();
        }
        result.offered = cells;
    }
    if (step.contains(QStringLiteral("said")))
        result.said = Text(step.value(QStringLiteral("said")), where + QStringLiteral(", said"));
    if (step.contains(QStringLiteral("asked"))) {
        const QJsonObject asked = step.value(QStringLiteral("asked")).toObject();
        const QString in = where + QStringLiteral(", asked");
        OnlyKnownFields(asked, {"text", "buttons", "focus"}, in);
        AskedQuestion question;
        question.text = Text(asked.value(QStringLiteral("text")), in);
        if (asked.contains(QStringLiteral("buttons")))
            question.buttons = Texts(asked.value(QStringLiteral("buttons")), in);
        if (asked.contains(QStringLiteral("focus")))
            question.focus = Text(asked.value(QStringLiteral("focus")), in);
        result.asked = question;
        // Depends on the answer having been read above. The reverse is allowed: an answer without
        // "asked" passes.
        if (result.answerKey.isEmpty() && result.answerClick.isEmpty())
            Refuse(where, QStringLiteral("a question asked needs an answer"));
    }
    if (step.contains(QStringLiteral("open")))
        result.open = step.value(QStringLiteral("open")).toBool(true);
    return result;
}

// Appends the steps of the starting lesson before this lesson's own, recursively, so the root of
// the chain comes first in `steps`.
inline void AddSteps(const QString& name, const QHash<QString, QJsonObject>& lessons, const QJsonObject& outcomes,
                     std::vector<LessonStep>& steps, int depth)
{
    // The caller starts at depth 0, so a chain without repeats among n lessons gets no deeper than
    // n - 1. Two lessons that start from each other reach depth 3 > 2 and are refused instead of
    // recursing without end.
    if (depth > lessons.size())
        Refuse(QStringLiteral("'%1'").arg(name), QStringLiteral("lessons start from each other in a circle"));
    const QJsonObject lesson = lessons.value(name);
    if (lesson.contains(QStringLiteral("from"))) {
        const QString from = lesson.value(QStringLiteral("from")).toString();
        if (!lessons.contains(from))
            Refuse(QStringLiteral("'%1'").arg(name), QStringLiteral("no lesson '%1' to start from").arg(from));
        AddSteps(from, lessons, outcomes, steps, depth + 1);
    }
    const QJsonArray written = lesson.value(QStringLiteral("steps")).toArray();
    for (int i = 0; i < written.size(); ++i) {
        const QString where = QStringLiteral("'%1', step %2").arg(name).arg(i + 1);
        // Looks at the last step collected so far, inherited ones included: a lesson may start
        // from one that ends the program only if it adds no steps.
        if (!steps.empty() && !steps.back().open)
            Refuse(where, QStringLiteral("a step after the program has ended"));
        steps.push_back(Step(written[i].toObject(), outcomes, where));
    }
}

} // namespace detail

// Throws std::runtime_error for a file that cannot be opened, for broken JSON and for content that
// the checks refuse.
inline LessonTable ReadLessonTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        detail::Refuse(path, QStringLiteral("cannot be read"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        detail::Refuse(path, error.errorString() + QStringLiteral(" at offset %1").arg(error.offset));
    const QJsonObject root = document.object();
    detail::OnlyKnownFields(root, {"about", "seed", "decimalSeparator", "outcomes", "lessons"}, QStringLiteral("top"));

    LessonTable table;
    bool isNumber = false;
    // The seed has to be written as text: a JSON number gives an empty string here and is refused.
    // Text can carry all 64 bits, while a double is exact for whole numbers only up to 2^53.
    table.seed = root.value(QStringLiteral("seed")).toString().toULongLong(&isNumber);
    if (!isNumber)
        detail::Refuse(QStringLiteral("seed"), QStringLiteral("decimal digits expected"));
    table.decimalSeparator =
        detail::Text(root.value(QStringLiteral("decimalSeparator")), QStringLiteral("decimalSeparator"));
    const QJsonObject outcomes = root.value(QStringLiteral("outcomes")).toObject();

    QHash<QString, QJsonObject> byName;
    // QHash has no order of its own; this list keeps the lessons in the order of the table.
    QStringList order;
    for (const QJsonValue& value : root.value(QStringLiteral("lessons")).toArray()) {
        const QJsonObject lesson = value.toObject();
        const QString name = lesson.value(QStringLiteral("name")).toString();
        detail::OnlyKnownFields(lesson, {"name", "about", "from", "steps"}, QStringLiteral("'%1'").arg(name));
        // A second lesson of the same name would replace the first in the hash and then be
        // expanded twice.
        if (name.isEmpty() || byName.contains(name))
            detail::Refuse(QStringLiteral("'%1'").arg(name), QStringLiteral("every lesson needs a name of its own"));
        byName.insert(name, lesson);
        order << name;
    }
    for (const QString& name : order) {
        Lesson lesson{name, {}};
        detail::AddSteps(name, byName, outcomes, lesson.steps, 0);
        table.lessons.push_back(std::move(lesson));
    }
    return table;
}

} // namespace greedy::testing
