/*
 * Checks the shared helper functions that work on plain text: classifying network interface names,
 * converting data source names to display text and back, ordering them, handling IPv4 addresses,
 * recognising tokens, hashing passwords and flattening JSON lists. Most slots are fed by tables in
 * which each row holds an input and the results expected from one or more helpers. The helpers are
 * called as free functions and the test class has no data members, so the slots do not depend on
 * each other.
 */
#include "quelvane_shared/data_sources.h"
#include "quelvane_shared/utils.h"
#include "tests/support/test_main.h"

#include <QTest>

class SharedUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void interfaceTypes_data();
    void interfaceTypes();
    void dataSourceNames_data();
    void dataSourceNames();
    void dataSourcePoolOrder();
    void ipv4_data();
    void ipv4();
    void tokenTypes_data();
    void tokenTypes();
    void passwordDigest();
    void jsonListsAsTexts();
};

// The type comes from the name alone. Some rows sit on the border between two rules, so changing a
// prefix or the order of the checks should be tried against the whole table.
void SharedUtilsTest::interfaceTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("lo") << "lo"
                        << "Loopback";
    // Loopback requires the exact name "lo"; a longer name that merely starts with it is not
    // accepted.
    QTest::newRow("lo0 matches nothing") << "lo0"
                                         << "Unknown";
    QTest::newRow("br0") << "br0"
                         << "Bridge";
    QTest::newRow("virbr0") << "virbr0"
                            << "Bridge";
    // The word bridge is found in the middle of the name, so this rule is not a prefix match.
    QTest::newRow("bridge anywhere") << "mybridge1"
                                     << "Bridge";
    QTest::newRow("wlan0") << "wlan0"
                           << "WiFi";
    // This name has no "wl" in it and is matched by its first two letters, so other names starting
    // with "ra" can be expected to count as WiFi too.
    QTest::newRow("radio0 by ra") << "radio0"
                                  << "WiFi";
    QTest::newRow("ath9k") << "ath9k"
                           << "WiFi";
    QTest::newRow("eth0") << "eth0"
                          << "Ethernet";
    QTest::newRow("enp3s0") << "enp3s0"
                            << "Ethernet";
    QTest::newRow("em1") << "em1"
                         << "Ethernet";
    QTest::newRow("tun0") << "tun0"
                          << "Virtual";
    QTest::newRow("docker0") << "docker0"
                             << "Virtual";
    QTest::newRow("vmnet8") << "vmnet8"
                            << "Virtual";
    // Matching is case-sensitive. A display name with a capital E does not match the Ethernet
    // rule.
    QTest::newRow("capitalised adapter") << "Ethernet 2"
                                         << "Unknown";
}

void SharedUtilsTest::interfaceTypes()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(QString::fromStdString(getInterfaceTypeByName(name.toStdString())), type);
}

// Display text drops the network_interface_ prefix and appends the type in brackets. The way back
// does the reverse, with local_traffic_capture passed through as it is.
void SharedUtilsTest::dataSourceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("back"); // what the display text turns back into
    QTest::newRow("interface") << "network_interface_eth0"
                               << "eth0 (Ethernet)"
                               << "network_interface_eth0";
    QTest::newRow("local capture") << "local_traffic_capture"
                                   << "local_traffic_capture"
                                   << "local_traffic_capture";
    QTest::newRow("unknown interface") << "network_interface_Wi-Fi 2"
                                       << "Wi-Fi 2 (Unknown)"
                                       << "network_interface_Wi-Fi 2";
    // This row does not round-trip. A name without the prefix is shown unchanged, but on the way
    // back it is taken for an interface and gains the prefix.
    QTest::newRow("other name kept") << "something"
                                     << "something"
                                     << "network_interface_something";
}

void SharedUtilsTest::dataSourceNames()
{
    QFETCH(QString, name);
    QFETCH(QString, display);
    QFETCH(QString, back);
    QCOMPARE(QString::fromStdString(dataSourceStringToDisplay(name.toStdString())), display);
    // The conversion back starts from the expected display text, not the computed one, so a fault
    // in one direction cannot hide a fault in the other.
    QCOMPARE(QString::fromStdString(dataSourceDisplayToString(display.toStdString())), back);

    // Edge cases of the way back: a bare name gains the prefix, empty text means local capture,
    // and a name that already has the prefix loses its bracketed type without being prefixed
    // twice.
    QCOMPARE(dataSourceDisplayToString("eth0"), std::string("network_interface_eth0"));
    QCOMPARE(dataSourceDisplayToString(""), std::string("local_traffic_capture"));
    QCOMPARE(dataSourceDisplayToString("network_interface_eth1 (Ethernet)"),
             std::string("network_interface_eth1"));
}

void SharedUtilsTest::dataSourcePoolOrder()
{
    const std::vector<std::string> service = {"network_interface_docker0", "network_interface_wlan0",
                                              "local_traffic_capture",     "network_interface_eth0",
                                              "network_interface_lo",      "network_interface_eth1"};
    // Local capture comes first, then Ethernet, WiFi, Virtual and Loopback. The result holds
    // display text, so it has to go through dataSourceDisplayToString before being used as a
    // source name.
    QCOMPARE(orderDataSourcePool(service),
             (std::vector<std::string>{"local_traffic_capture", "eth0 (Ethernet)", "eth1 (Ethernet)",
                                       "wlan0 (WiFi)", "docker0 (Virtual)", "lo (Loopback)"}));
    // The priority is read from the bracketed type in display text, not from the interface name.
    // Bridge and Unknown do not occur in the list above, so their ranks are checked here.
    QCOMPARE(getInterfacePriority("x (Bridge)"), 3);
    QCOMPARE(getInterfacePriority("x (Unknown)"), 6);
}

void SharedUtilsTest::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("privateIp");
    QTest::addColumn<QString>("normal"); // as sent to the service
    QTest::newRow("zeros") << "0.0.0.0" << true << false << "0.0.0.0";
    // Leading zeros are read as decimal, not octal: 010 becomes 10, which also makes the address
    // private.
    QTest::newRow("leading zeros") << "010.001.002.003" << true << true << "10.1.2.3";
    // An invalid address is never private, and normalising returns it untouched, so callers must
    // check validity separately.
    QTest::newRow("256") << "1.2.3.256" << false << false << "1.2.3.256";
    QTest::newRow("three parts") << "1.2.3" << false << false << "1.2.3";
    QTest::newRow("five parts") << "1.2.3.4.5" << false << false << "1.2.3.4.5";
    QTest::newRow("empty part") << "1..3.4" << false << false << "1..3.4";
    QTest::newRow("letters") << "a.b.c.d" << false << false << "a.b.c.d";
    QTest::newRow("negative") << "-1.2.3.4" << false << false << "-1.2.3.4";
    // A plus sign is accepted and dropped by normalising, whereas a minus sign makes the part
    // invalid.
    QTest::newRow("plus sign") << "+1.2.3.4" << true << false << "1.2.3.4";
    QTest::newRow("blank inside") << "1.2.3. 4" << false << false << "1.2.3. 4";
    QTest::newRow("empty") << "" << false << false << "";
    QTest::newRow("172.15 is public") << "172.15.0.1" << true << false << "172.15.0.1";
    QTest::newRow("172.16 is private") << "172.16.0.1" << true << true << "172.16.0.1";
    QTest::newRow("172.31 is private") << "172.31.255.255" << true << true << "172.31.255.255";
    QTest::newRow("172.32 is public") << "172.32.0.1" << true << false << "172.32.0.1";
    QTest::newRow("192.168") << "192.168.0.1" << true << true << "192.168.0.1";
    QTest::newRow("192.169") << "192.169.0.1" << true << false << "192.169.0.1";
    QTest::newRow("10/8") << "10.200.0.1" << true << true << "10.200.0.1";
}

void SharedUtilsTest::ipv4()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, privateIp);
    QCOMPARE(isValidIPv4(text.toStdString()), valid);
    QCOMPARE(isPrivateIp(text.toStdString()), privateIp);
    QFETCH(QString, normal);
    QCOMPARE(QString::fromStdString(normalizeIPv4(text.toStdString())), normal);
}

// A token is recognised by its prefix in exact lower case. Text shorter than the prefix, such as
// "qv", must give unknown. The enum travels through the table as an int.
void SharedUtilsTest::tokenTypes_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("type");
    QTest::newRow("user") << "qvu_abc" << int(TokenType::userToken);
    QTest::newRow("device") << "qvd_abc" << int(TokenType::deviceToken);
    QTest::newRow("capitals") << "QVU_abc" << int(TokenType::unknown);
    QTest::newRow("short") << "qv" << int(TokenType::unknown);
    QTest::newRow("empty") << "" << int(TokenType::unknown);
}

void SharedUtilsTest::tokenTypes()
{
    QFETCH(QString, token);
    QFETCH(int, type);
    QCOMPARE(int(checkTokenType(token.toStdString())), type);
}

void SharedUtilsTest::passwordDigest()
{
    // Known SHA-256 values: the service compares these digests byte for byte.
    QCOMPARE(hashPassword(""),
             std::string("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    QCOMPARE(hashPassword("abc"),
             std::string("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // SHA-256 yields 32 bytes, hence 64 hex digits whatever the input length. The non-ASCII letter
    // takes several bytes in UTF-8 and must not change that.
    QCOMPARE(hashPassword("pässword").size(), std::size_t(64));
    QVERIFY(hashPassword("password1") != hashPassword("password2"));
    QCOMPARE(hashPassword("same"), hashPassword("same"));
}

void SharedUtilsTest::jsonListsAsTexts()
{
    // Strings are taken without their quotes and other values by their JSON text, so null becomes
    // the word "null" and the list keeps its length.
    QCOMPARE(listDynamicToListString(Json::parse(R"(["a",1,null,true,2.5])")),
             (std::vector<std::string>{"a", "1", "null", "true", "2.5"}));
}

QUELVANE_TEST_GUILESS_MAIN(SharedUtilsTest)
#include "tst_shared_utils.moc"
