/*
 * Checks the text-to-number conversion and the clock-seeded random source that the forms code
 * offers. The conversion runs once for each row of a table, while the random source is sampled
 * many times, since its values can't be known beforehand. What is checked there is the range, the
 * spread and that reseeding gives a new sequence.
 */
#include "forms/number.h"
#include "forms/random_source.h"

#include <QtTest>
#include <array>

class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this table with toInt16() by name. Rows that must not convert carry 0 only to
    // fill the column; that value is never compared.
    void toInt16_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::newRow("60") << "60" << true << 60;
        QTest::newRow("0") << "0" << true << 0;
        QTest::newRow("-0") << "-0" << true << 0;
        QTest::newRow("leading zeros") << "0042" << true << 42;
        QTest::newRow("largest") << "32767" << true << 32767;
        QTest::newRow("smallest") << "-32768" << true << -32768;
        QTest::newRow("plus sign") << "+7" << true << 7;
        QTest::newRow("blanks around") << "  45 " << true << 45;
        QTest::newRow("blanks around a signed number") << " -12  " << true << -12;
        // The accepted range is that of a 16-bit signed integer, -32768 to 32767, so these two
        // rows sit just outside it.
        QTest::newRow("one past the largest") << "32768" << false << 0;
        QTest::newRow("one past the smallest") << "-32769" << false << 0;
        QTest::newRow("40000") << "40000" << false << 0;
        QTest::newRow("past 64 bits") << "123456789012345678901234567890" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("digits then letters") << "12ab" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        QTest::newRow("decimal comma") << "1,5" << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("hexadecimal") << "0x1F" << false << 0;
        QTest::newRow("hexadecimal, basic style") << "&H1F" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("two signs") << "+-5" << false << 0;
        QTest::newRow("blank inside") << "1 2" << false << 0;
        QTest::newRow("sign after") << "5-" << false << 0;
    }

    void toInt16()
    {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(int, value);
        const std::optional<std::int16_t> number = forms::ToInt16(text);
        QCOMPARE(number.has_value(), converts);
        // An empty optional has no value to read, so the number is compared only where one is
        // expected.
        if (converts)
            QCOMPARE(int(*number), value);
    }

    void clockRandomStaysInTheUnitInterval()
    {
        forms::ClockRandom random;
        random.Reseed();
        double lowest = 1.0;
        double highest = 0.0;
        for (int i = 0; i < 100000; ++i) {
            const double u = random.Next();
            QVERIFY2(u >= 0.0 && u < 1.0, qPrintable(QString::number(u, 'g', 17)));
            // Scaling by 400, the cells of a 20 by 20 board, must give an index from 0 to 399. A
            // draw of 0.9999 gives 399; a draw of 1.0 would give 400, one past the end.
            QVERIFY(static_cast<int>(u * 400) < 400);
            lowest = std::min(lowest, u);
            highest = std::max(highest, u);
        }
        // Spread over the whole interval, not stuck in a corner of it.
        QVERIFY(lowest < 0.001);
        // With 100000 even draws, about 100 fall in each outer thousandth, so missing one by
        // chance is practically impossible.
        QVERIFY(highest > 0.999);
    }

    // Placements follow each other within one event, microseconds apart:
    // each must start a sequence of its own.
    void reseedsInARowGiveDifferentSequences()
    {
        forms::ClockRandom random;
        // Starts as four zeros, so the first round is compared with those.
        std::array<double, 4> previous{};
        for (int round = 0; round < 1000; ++round) {
            random.Reseed();
            std::array<double, 4> values;
            for (double &value : values)
                value = random.Next();
            // Fails only if all four values repeat; a single value in common is allowed.
            QVERIFY2(values != previous, qPrintable(QStringLiteral("round %1").arg(round)));
            previous = values;
        }
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
