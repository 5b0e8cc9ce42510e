/*
 * Keeps secrets out of logged JSON in three forms: an edited copy, a length-limited text and a
 * digest. All of them judge members by redactsValue() and pass other text values through
 * redactUrlSecrets(). They have to stay in step: if the digest followed other rules than the text,
 * two answers could count as equal though their logged texts differ. A new secret key therefore
 * belongs in the shared table, not in one of the walkers.
 */
#include "quelvane_runtime/log_redaction.h"

#include "quelvane_runtime/log_url_redaction.h"

#include <array>
#include <bit>
#include <string_view>

namespace {

// The sign-on session id and the code-check id redeem a session just like the one-time code.
constexpr std::array<std::string_view, 9> kSecretKeys = {
    "password",        "token", "mfaResponse",  "hashedPassword", "oldPasswordHash",
    "newPasswordHash", "mfaId", "ssoSessionId", "sessionID"};

bool isSecret(std::string_view key, bool signInAnswer)
{
    for (auto secret : kSecretKeys) {
        if (key == secret)
            return true;
    }
    return signInAnswer && key == "value";
}

// A null stays visible, which shows that no value was given. An object or array is not replaced as
// a whole; the callers descend into it and judge its members by their own keys.
bool redactsValue(std::string_view key, const nlohmann::ordered_json &value, bool signInAnswer)
{
    return isSecret(key, signInAnswer) && !value.is_null() && !value.is_structured();
}

void redactInPlace(nlohmann::ordered_json &json, bool signInAnswer)
{
    if (json.is_string()) {
        std::string redacted;
        if (redactUrlSecrets(json.get_ref<const std::string &>(), redacted))
            json = std::move(redacted);
    } else if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (redactsValue(it.key(), it.value(), signInAnswer))
                it.value() = kRedacted;
            else
                redactInPlace(it.value(), signInAnswer);
        }
    } else if (json.is_array()) {
        for (auto &element : json)
            redactInPlace(element, signInAnswer);
    }
}

// A scalar's JSON text; text that is not UTF-8 is written with replacement characters.
std::string scalarText(const nlohmann::ordered_json &json)
{
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Writes JSON text until the limit is passed; then every caller returns at once.
class LimitedWriter {
public:
    LimitedWriter(std::size_t limit, bool signInAnswer) : m_limit(limit), m_signInAnswer(signInAnswer)
    {
        // A small limit gets its full room at once (1000 reserves 1064), while a large one starts
        // at 4096 and grows only as needed.
        m_out.reserve(limit < 4096 ? limit + 64 : 4096);
    }

    bool full() const { return m_out.size() >= m_limit; }

    void write(const nlohmann::ordered_json &json)
    {
        if (full())
            return;
        if (json.is_object()) {
            m_out += '{';
            bool first = true;
            for (auto it = json.begin(); it != json.end() && !full(); ++it) {
                if (!first)
                    m_out += ',';
                first = false;
                m_out += scalarText(it.key());
                m_out += ':';
                if (redactsValue(it.key(), it.value(), m_signInAnswer))
                    m_out += scalarText(kRedacted);
                else
                    write(it.value());
            }
            // Written even when the loop stopped at the limit: this extra character takes the size
            // past it, and so finish() reports the text as incomplete. With limit 5, [1,2,3] stops
            // at "[1,2,", the bracket makes it 6, and the cut restores 5.
            m_out += '}';
        } else if (json.is_array()) {
            m_out += '[';
            bool first = true;
            for (auto it = json.begin(); it != json.end() && !full(); ++it) {
                if (!first)
                    m_out += ',';
                first = false;
                write(*it);
            }
            m_out += ']';
        } else {
            writeScalar(json);
        }
    }

    RedactedDump finish()
    {
        RedactedDump dump;
        dump.complete = m_out.size() <= m_limit;
        if (!dump.complete) {
            // Cut on a character boundary of the UTF-8 text.
            std::size_t cut = m_limit;
            // m_out[cut] is the first byte dropped. If it continues a character, the cut moves
            // back to that character's lead byte: with limit 3, the bytes 22 61 C3 A9 22 are cut
            // to 22 61.
            while (cut > 0 && (static_cast<unsigned char>(m_out[cut]) & 0xC0) == 0x80)
                --cut;
            m_out.resize(cut);
        }
        dump.text = std::move(m_out);
        return dump;
    }

private:
    void writeScalar(const nlohmann::ordered_json &json)
    {
        std::string redacted;
        if (json.is_string() && redactUrlSecrets(json.get_ref<const std::string &>(), redacted))
            m_out += scalarText(redacted);
        else
            m_out += scalarText(json);
    }

    std::size_t m_limit;
    bool m_signInAnswer;
    std::string m_out;
};

// FNV-1a over a tagged form of the redacted value: tags and lengths keep "ab","c" apart from
// "a","bc" and a string from a number.
class DigestWriter {
public:
    explicit DigestWriter(bool signInAnswer) : m_signInAnswer(signInAnswer) {}

    std::uint64_t digest() const { return m_hash; }

    void write(const nlohmann::ordered_json &json)
    {
        using Type = nlohmann::ordered_json::value_t;
        switch (json.type()) {
        case Type::object:
            tag('{');
            for (auto it = json.begin(); it != json.end(); ++it) {
                // Members are hashed in their stored order, so the same members in another order
                // give another digest, just as they give another text.
                string(it.key());
                if (redactsValue(it.key(), it.value(), m_signInAnswer))
                    string(kRedacted);
                else
                    write(it.value());
            }
            tag('}');
            break;
        case Type::array:
            tag('[');
            for (const auto &element : json)
                write(element);
            // The closing tag marks where nesting ends; without it [[1],2] and [[1,2]] would hash
            // alike.
            tag(']');
            break;
        case Type::string: {
            const auto &text = json.get_ref<const std::string &>();
            std::string redacted;
            string(redactUrlSecrets(text, redacted) ? std::string_view(redacted) : std::string_view(text));
            break;
        }
        // A 5 held as signed and a 5 held as unsigned get different digests though both print as
        // 5. That is allowed: equal digests promise equal texts, not the reverse.
        case Type::number_integer:
            tag('i');
            number(static_cast<std::uint64_t>(json.get<std::int64_t>()));
            break;
        case Type::number_unsigned:
            tag('u');
            number(json.get<std::uint64_t>());
            break;
        case Type::number_float:
            tag('f');
            number(std::bit_cast<std::uint64_t>(json.get<double>()));
            break;
        case Type::boolean:
            // Capital 'F', because 'f' already tags a floating-point number.
            tag(json.get<bool>() ? 't' : 'F');
            break;
        case Type::binary:
            tag('b');
            for (auto byte : json.get_binary())
                add(byte);
            tag('b');
            break;
        case Type::null:
        case Type::discarded:
            tag('n');
            break;
        }
    }

private:
    void add(unsigned char byte)
    {
        m_hash ^= byte;
        m_hash *= 0x100000001b3ULL;
    }
    void tag(char c) { add(static_cast<unsigned char>(c)); }
    void number(std::uint64_t value)
    {
        // Shifting takes the low byte first whatever the machine's byte order: 258 adds 2, 1 and
        // six zeros.
        for (int i = 0; i < 8; ++i)
            add(static_cast<unsigned char>(value >> (8 * i)));
    }
    void string(std::string_view text)
    {
        tag('s');
        number(text.size());
        for (char c : text)
            add(static_cast<unsigned char>(c));
    }

    bool m_signInAnswer;
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

nlohmann::ordered_json redactSecrets(nlohmann::ordered_json json, bool signInAnswer)
{
    redactInPlace(json, signInAnswer);
    return json;
}

std::string redactSecretsInText(const std::string &jsonText, bool signInAnswer)
{
    auto json = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    if (json.is_discarded())
        return jsonText;
    // The text is written anew in compact form even if nothing was secret, so { "a": 1 } comes
    // back as {"a":1}.
    return redactSecrets(std::move(json), signInAnswer).dump();
}

RedactedDump redactedDump(const nlohmann::ordered_json &json, std::size_t limit, bool signInAnswer)
{
    // A writer serves one value: finish() moves its text out.
    LimitedWriter writer(limit, signInAnswer);
    writer.write(json);
    return writer.finish();
}

std::uint64_t redactedDigest(const nlohmann::ordered_json &json, bool signInAnswer)
{
    // The walk has no length limit, so a change beyond the part that redactedDump() shows still
    // alters the digest.
    DigestWriter writer(signInAnswer);
    writer.write(json);
    return writer.digest();
}
