/*
 * Pins down the results of the user administration's free functions: super-administrator matching,
 * the listing query, LIKE patterns, ID parsing and the delete lists. The table-driven checks come
 * in pairs: Qt Test calls a slot ending in _data first, then runs its partner once per row, with
 * QFETCH reading the columns by name and type. The remaining slots run once with fixed input. The
 * checks share no state, so their order doesn't matter.
 */
#include <QTest>

#include "teacher/users/user_admin.h"

class TstUserAdmin : public QObject {
    Q_OBJECT
private slots:
    void superAdmin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("idMatches");
        QTest::addColumn<bool>("nameMatches");
        QTest::newRow("same") << "900001" << "900001" << true << true;
        QTest::newRow("blank after") << "900001 " << "900001" << false << true;   // the name is trimmed, the ID not
        QTest::newRow("other") << "900002" << "900001" << false << false;
        // A deployment without the setting has no super-administrator.
        QTest::newRow("setting empty, login empty") << "" << "" << false << false;
        QTest::newRow("setting empty, login blank") << " " << "" << false << false;
    }
    void superAdmin()
    {
        QFETCH(QString, login);
        QFETCH(QString, setting);
        QFETCH(bool, idMatches);
        QFETCH(bool, nameMatches);
        QCOMPARE(IsSuperAdminID(login, setting), idMatches);
        QCOMPARE(IsSuperAdminName(login, setting), nameMatches);
    }

    void emptySettingListsByRange()
    {
        const ListingQuery q = BuildListingQuery("UserID", "1", "", "", "", Signer{"", "", 2, "06"}, "");
        // QVERIFY leaves the slot on failure, so the lines below never dereference a missing
        // statement.
        QVERIFY(q.statement);
        QVERIFY(q.statement->sql.contains("LIKE"));
        // The signer's "06" arrives as the bound value "06%", not as part of the SQL text.
        QCOMPARE(q.statement->params, (QVariantList{"1", "06%"}));
    }

    void prefixPattern_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("digits") << "06" << "06%";
        QTest::newRow("empty") << "" << "%";
        QTest::newRow("untrimmed") << "06 " << "06 %";
        // "!" escapes each wildcard of the prefix, so "_" becomes "!_" and "%" becomes "!%"; only
        // the last "%" still matches freely.
        QTest::newRow("wildcards") << "0_%" << "0!_!%%";
        // The escape character doubles itself: "!" gives "!!", "[" gives "![", then the closing
        // "%" follows.
        QTest::newRow("escape and bracket") << "!["  << "!!![%";
    }
    void prefixPattern()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, pattern);
        QCOMPARE(PrefixPattern(prefix), pattern);
    }

    void idAsInt32_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("set");
        QTest::addColumn<int>("value");
        // Read as decimal despite the zeros; octal would give 10.
        QTest::newRow("leading zeros") << "0012" << true << 12;
        QTest::newRow("six digits") << "060101" << true << 60101;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // One above the 32-bit maximum must give no value, not a wrapped negative one.
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("not a number") << "abc" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void idAsInt32()
    {
        QFETCH(QString, id);
        QFETCH(bool, set);
        QFETCH(int, value);
        const auto n = IdAsInt32(id);
        QCOMPARE(n.has_value(), set);
        // Rows without a result carry a dummy 0, which is not compared.
        if (set) QCOMPARE(*n, value);
    }

    void deleteLists()
    {
        const QStringList full = DeleteTables(DeleteList::Full);
        QCOMPARE(full.size(), 19);
        QCOMPARE(full.first(), QString("user_info"));
        QCOMPARE(full.last(), QString("exam_analyse_05"));
        QCOMPARE(full.indexOf("exam_analyse_06"), 7);
        // Positions count from 0, so 17 is the last but one of the 19 tables.
        QCOMPARE(full.indexOf("exam_experiment_10"), 17);
        QCOMPARE(DeleteTables(DeleteList::Short),
                 (QStringList{"user_info", "exam_score", "exam_analyse_00", "exam_analyse_01", "exam_analyse_02",
                              "exam_analyse_03", "exam_analyse_04", "exam_analyse_05"}));
        // Here user_info comes last, while the other two lists start with it.
        QCOMPARE(DeleteTables(DeleteList::Class).last(), QString("user_info"));
        QCOMPARE(DeleteTables(DeleteList::Class).first(), QString("exam_score"));
        // A name that is not a listed table must yield empty text, so no SQL is built from it.
        QCOMPARE(DeleteStatement(DeleteList::Full, "user_info; DROP TABLE x"), QString());
    }
};

QTEST_MAIN(TstUserAdmin)
#include "tst_user_admin.moc"
