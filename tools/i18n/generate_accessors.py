#!/usr/bin/env python3
"""Generates the read-only accessors of the translation catalogue from its English file.

Every key "group.member" or "group.subgroup.member" of the English catalogue becomes a member
function reached through a constant object: i18n::tr.group.member() or
i18n::tr.group.subgroup.member(). Keys whose English text holds {name} placeholders take one
QString argument per placeholder, in the order of first appearance.

A counted text (a message with numerus="yes") has one form per plural form of its language, each
with %n where the number goes; its accessor takes the number first: i18n::tr.ornet.audit_log.n_services(5).
Its English source is its last (plural) form.

Usage: generate_accessors.py <quelvane_en.ts> <output header> <output source>
The header is included as "quelvane_i18n/<header file name>".
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")
IDENTIFIER = re.compile(r"^[a-z_][a-z0-9_]*$")

# Members that would collide with a C++ keyword get a trailing underscore.
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    # Qt keywords are macros and would break a member of the same name.
    "signals", "slots", "emit", "foreach", "forever",
}


def fail(message):
    sys.stderr.write("generate_accessors: " + message + "\n")
    sys.exit(1)


def read_catalogue(ts_path):
    """Returns [(key, english text, counted)] in file order; a counted text's forms are joined."""
    try:
        root = ET.parse(ts_path).getroot()
    except (OSError, ET.ParseError) as error:
        fail(f"cannot read {ts_path}: {error}")
    entries = []
    seen = set()
    for message in root.iter("message"):
        key = message.get("id")
        if not key:
            fail("a message without id in " + ts_path)
        if key in seen:
            fail("duplicated key " + key)
        seen.add(key)
        source = message.find("source")
        translation = message.find("translation")
        if source is None or translation is None:
            fail("no English source or translation for " + key)
        counted = message.get("numerus") == "yes"
        if counted:
            forms = [form.text or "" for form in translation.findall("numerusform")]
            if len(forms) != 2:
                fail("a counted English text needs a singular and a plural form: " + key)
            if any("%n" not in form for form in forms):
                fail("every form of a counted text shows the number (%n): " + key)
            shipped = forms[-1]
            text = "\n".join(forms)
        else:
            shipped = translation.text or ""
            text = shipped
        # The shipped text is the translation; a source that says otherwise would mislead translators.
        if (source.text or "") != shipped:
            fail("English source and translation differ for " + key)
        entries.append((key, text, counted))
    if not entries:
        fail("no message in " + ts_path)
    return entries


def cpp_name(name):
    return name + "_" if name in CPP_KEYWORDS else name


def arguments_of(text):
    names = []
    for name in PLACEHOLDER.findall(text):
        if name not in names:
            names.append(name)
    return names


def type_name(path):
    return "".join(part.capitalize() for part in "_".join(path).split("_")) + "Texts"


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Group:
    def __init__(self, path):
        self.path = path  # ("landing_page",) or ("landing_page", "token")
        self.subgroups = []  # [Group]
        self.members = []  # [(member, key, arguments, counted)]


def build_tree(entries):
    groups = {}
    order = []
    for key, text, counted in entries:
        parts = key.split(".")
        if len(parts) not in (2, 3) or not all(IDENTIFIER.match(p) for p in parts):
            fail("key must have two or three lower-case parts: " + key)
        top = parts[0]
        if top not in groups:
            groups[top] = Group((top,))
            order.append(groups[top])
        group = groups[top]
        if len(parts) == 3:
            sub = next((g for g in group.subgroups if g.path[1] == parts[1]), None)
            if sub is None:
                sub = Group((top, parts[1]))
                group.subgroups.append(sub)
            group = sub
        group.members.append((parts[-1], key, arguments_of(text), counted))
    for group in groups.values():
        names = {cpp_name(m[0]) for m in group.members}
        for sub in group.subgroups:
            if cpp_name(sub.path[1]) in names:
                fail(f"subgroup {'.'.join(sub.path)} has the name of a member")
    return order


def parameters(args, counted):
    return ", ".join((["int count"] if counted else []) + [f"const QString &{a}" for a in args])


def declare_group(group, out):
    for sub in group.subgroups:
        declare_group(sub, out)
    out.append(f"struct {type_name(group.path)} {{")
    for sub in group.subgroups:
        out.append(f"    {type_name(sub.path)} {cpp_name(sub.path[1])};")
    for member, key, args, counted in group.members:
        out.append(f"    QString {cpp_name(member)}({parameters(args, counted)}) const;")
    out.append("};")
    out.append("")


def define_group(group, out):
    for sub in group.subgroups:
        define_group(sub, out)
    for member, key, args, counted in group.members:
        out.append(f"QString {type_name(group.path)}::{cpp_name(member)}({parameters(args, counted)}) const")
        out.append("{")
        filled = ", ".join(f"{{QStringLiteral({cpp_string(a)}), {a}}}" for a in args)
        if counted:
            extra = f", {{{filled}}}" if args else ""
            out.append(f"    return Catalogue::instance().countedText({cpp_string(key)}, count{extra});")
        elif args:
            out.append(f"    return Catalogue::instance().text({cpp_string(key)}, {{{filled}}});")
        else:
            out.append(f"    return Catalogue::instance().text({cpp_string(key)});")
        out.append("}")
        out.append("")


def generate(ts_path, header_path, source_path):
    entries = read_catalogue(ts_path)
    tree = build_tree(entries)
    header_name = os.path.basename(header_path)
    banner = "// Generated from the English catalogue by tools/i18n/generate_accessors.py; do not edit."

    h = [banner, "#pragma once", "", "#include <QString>", "#include <span>", "", "namespace i18n {", ""]
    h.append("namespace texts {")
    h.append("")
    for group in tree:
        declare_group(group, h)
    h.append("}  // namespace texts")
    h.append("")
    h.append("// The catalogue's texts in the current language, one accessor per key:")
    h.append("// i18n::tr.landing_page.sso.login_with_a_password(), i18n::tr.app.plan_plan(plan).")
    h.append("// Inside a QObject class write it qualified, since QObject::tr hides a plain tr there.")
    h.append("struct Translations {")
    for group in tree:
        h.append(f"    texts::{type_name(group.path)} {cpp_name(group.path[0])};")
    h.append("};")
    h.append("")
    h.append("inline constexpr Translations tr{};")
    h.append("")
    h.append("// Every key of the English catalogue, in catalogue order.")
    h.append("std::span<const char *const> catalogueKeys();")
    h.append("// The keys of the counted texts (plural forms chosen by a number), in catalogue order.")
    h.append("std::span<const char *const> countedCatalogueKeys();")
    h.append("")
    h.append("}  // namespace i18n")
    h.append("")

    c = [banner, f'#include "quelvane_i18n/{header_name}"', "", '#include "quelvane_i18n/catalogue.h"', ""]
    c.append("namespace i18n {")
    c.append("")
    c.append("namespace {")
    c.append("constexpr const char *kKeys[] = {")
    for key, _, _ in entries:
        c.append(f"    {cpp_string(key)},")
    c.append("};")
    counted_keys = [key for key, _, counted in entries if counted]
    # An empty array is not allowed; the span below leaves the placeholder out.
    c.append("constexpr const char *kCountedKeys[] = {")
    for key in counted_keys:
        c.append(f"    {cpp_string(key)},")
    if not counted_keys:
        c.append("    nullptr,")
    c.append("};")
    c.append("}  // namespace")
    c.append("")
    c.append("std::span<const char *const> catalogueKeys() { return kKeys; }")
    c.append("")
    c.append("std::span<const char *const> countedCatalogueKeys()")
    c.append("{")
    c.append(f"    return std::span<const char *const>(kCountedKeys, {len(counted_keys)});")
    c.append("}")
    c.append("")
    c.append("namespace texts {")
    c.append("")
    for group in tree:
        define_group(group, c)
    c.append("}  // namespace texts")
    c.append("")
    c.append("}  // namespace i18n")
    c.append("")

    write_if_changed(header_path, "\n".join(h))
    write_if_changed(source_path, "\n".join(c))


def write_if_changed(path, text):
    # An unchanged output keeps its time stamp, so dependants are not rebuilt.
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        fail("usage: generate_accessors.py <quelvane_en.ts> <header> <source>")
    generate(sys.argv[1], sys.argv[2], sys.argv[3])
