#include "InstalledLogger.h"
#include "TransportCall.h"

#include <QLoggingCategory>

Q_DECLARE_METATYPE(HttpLoopback::Answer)

namespace
{

const QByteArray serverFault =
    envelope("<e:Fault><faultcode>e:Server.Busy</faultcode><faultstring>too busy</faultstring></e:Fault>");

/// The same as the program gzip packs it.
const QByteArray gzipped = QByteArray::fromBase64(
    "H4sIAAAAAAACA43QsQ4CIQwG4FdxY5KeuhFkMHHTRRdXAg1HcgeEXkTfXrzcnXHS7U/br00qURzDHbuYcPXou0AC96wdhiQA"
    "yLTYa+K1TlEnHrODdwCcBLDJmH+MidYHtxi/mFIKL7txdNs0G7idT9dxzdoHGnQwOBv72zAlURyifSqZ6rkLUoqBUMmsanAS"
    "spLw3YEZwOcZ6gX1qAZGGQEAAA==");

/// The head of an answer with more lines, and its body.
QByteArray raw(const QByteArray& lines, const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n" + lines + "\r\n" + body;
}

} // namespace

/// What the transport makes of answers, from servers that behave and from others.
class SoapAnswersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        using Answer = HttpLoopback::Answer;
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<QString>("outcome"); // what outcome() says of the answer, as a pattern
        const auto row = [](const char* name, const char* outcome, const Answer& answer,
                            int timeout = 30000) {
            QTest::newRow(name) << answer << timeout << text(outcome);
        };
        const QByteArray ok = "200 OK", oops = "500 Oops", xml = "text/xml", html = "text/html";
        const QByteArray latin = envelope("<r><a>\xF6\xDF</a></r>");
        row("fault with 500", "^Server too busy$", {oops, xml, serverFault});
        row("a large message", "^value pong$", {ok, xml, large});
        row("taken on", "^value $", {"202 Accepted", xml, QByteArray()});
        row("character set of the header", "^value öß$", {ok, "text/xml; charset=\"ISO-8859-1\"", latin});
        row("character set of the document", "^value öß$",
            {ok, "text/xml;charset=us-ascii", "<?xml version='1.0' encoding='iso-8859-1'?>" + latin});
        row("HTML with 200", "^Client The answer \\(text/html, 7 bytes\\) is no SOAP message",
            {ok, html, "<html/>"});
        row("HTML with 404", "^Other The server answered with the status 404 Not Found and no SOAP message$",
            {"404 Not Found", html, "<html/>"});
        row("empty with 200", "^Other .*no SOAP message: it is empty$", {ok, xml, QByteArray()});
        row("closes before the answer", "^Other The server could not be asked: ", {ok, xml, good, -1, 0});
        row("closes in the body", "^Other The answer is not complete: ", {ok, xml, good, -1, 150});
        const auto rawRow = [&row](const char* name, const char* outcome, const QByteArray& answer) {
            row(name, outcome, {"", "", answer, -1, -1, 0, false, true});
        };
        const QByteArray zlib = qCompress(good).mid(4);
        rawRow("deflate", "^value pong$", raw("Content-Encoding: deflate\r\n", zlib));
        rawRow("deflate without header", "^value pong$",
               raw("Content-Encoding: deflate\r\n", zlib.mid(2, zlib.size() - 6)));
        rawRow("gzip", "^value pong$", raw("Content-Encoding: gzip\r\n", gzipped));
        rawRow("packed, damaged", "^Other .*(damaged|no SOAP)",
               raw("Content-Encoding: gzip\r\n", QByteArray::fromHex("1f8b080000000000") + good));
        rawRow("packed, 65 MiB", "^Other The answer is larger than 64 MiB$",
               raw("Content-Encoding: deflate\r\n", qCompress(QByteArray(65 << 20, ' ')).mid(4)));
        rawRow("packed otherwise", "^Other .*packed as \"br\"$", raw("Content-Encoding: br\r\n", good));
        rawRow("1,000 cookies", "^Other The head of the answer has more than 500 lines or 64 KiB$",
               raw(QByteArray("Set-Cookie: a=b\r\n").repeated(1000), good));
        rawRow("a long line", "^Other The head of the answer",
               raw("X: " + QByteArray(70000, 'x') + "\r\n", good));
        row("100 MB announced", "^Other The answer is larger than 64 MiB$", {ok, xml, good, 100000000});
        row("silence", "^Other The server did not answer within 0.1 s$", {ok, xml, good, -1, -1, 0, true},
            100);
        row("body shorter than announced", "^Other .*within 0.1 s$", {ok, xml, good, 100000}, 100);
        row("slow, but moving", "^value pong$", {ok, xml, good, -1, -1, 25}, 400);
        // a loaded machine may let the shorter time pass between two pieces
        row("too slow", "^Other .*(not complete after 0.5 s|within 0.\\d+ s)$", {ok, xml, good, -1, -1, 35},
            50);
    }

    void answers()
    {
        QFETCH(HttpLoopback::Answer, answer);
        QFETCH(int, timeout);
        QFETCH(QString, outcome);
        Call call;
        call.server.answer = answer;
        call.transport.setTimeout(timeout);
        QVERIFY(call.ask());
        QVERIFY2(QRegularExpression(outcome).match(call.outcome()).hasMatch(), qPrintable(call.outcome()));
        QCOMPARE(call.received.toXmlString(), call.transport.getResponse().toXmlString());
        call.server.answer = HttpLoopback::Answer();
        call.server.answer.body = good; // and the transport is as good as new
        call.transport.setTimeout(30000);
        QVERIFY(call.ask());
        QCOMPARE(call.outcome(), text("value pong"));
        QVERIFY(call.transport.networkAccessManager()->findChildren<QNetworkReply*>().size() <= 2);
    }

    void accountOfAFailure()
    {
        Call call;
        const QByteArray body = "page \xC3\xB6" + QByteArray(1000, 'x');
        call.server.answer.rawBody = true;
        call.server.answer.body = "HTTP/1.1 302 " + QByteArray(5000, 'y') +
                                  "\r\nLocation: http://user:secret@other.example.org/\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\n\r\n" + body;
        QVERIFY(call.ask());
        QVERIFY(call.outcome().endsWith(text("; it redirects to http://other.example.org/")));
        const QtSoapType& detail = call.transport.getResponse().faultDetail();
        QCOMPARE(detail[text("status")].toInt(), 302);
        QCOMPARE(detail[text("reason")].toString().size(), 200);
        QCOMPARE(detail[text("location")].toString(), text("http://other.example.org/"));
        QVERIFY(detail[text("parser")].toString().startsWith(text("Line 1, column 1")));
        QCOMPARE(detail[text("body")].toString().size(), 500);
        QVERIFY(detail[text("body")].toString().startsWith(text("page ö")));
    }

    void traceWithoutSecrets()
    {
        auto& logger = installedLogger();
        Call call;
        call.server.answer.body = envelope("<r><sessionToken>hidden</sessionToken><name>seen</name></r>");
        QVERIFY(call.ask());
        QVERIFY(logger.take().filter(text("QtSoapHttpTransport")).isEmpty()); // off until it is asked for
        QLoggingCategory::setFilterRules(text("tolvan.soap.trace.debug=true"));
        QtSoapMessage message = request("login", {value("user", "ada"), value("Password", "hidden & more")});
        auto* const token = value("h");
        token->setAttribute(named("accessToken"), text("hidden"));
        message.addHeaderItem(token);
        call.order.clear();
        call.transport.setHost(text("ada:hidden@127.0.0.1:%1").arg(call.server.serverPort()));
        call.transport.submitRequest(message, text("/service"));
        QTRY_COMPARE(call.order, text("ab"));
        QLoggingCategory::setFilterRules(QString());
        const QStringList lines = logger.take().filter(text("D TOLVAN_NAMESPACE::QtSoapHttpTransport"));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().contains(text("POST http://127.0.0.1")));
        QVERIFY(lines.first().contains(text(">ada<")) && lines.last().contains(text(">seen<")));
        QVERIFY2(!lines.join(QString()).contains(text("hidden")), qPrintable(lines.join(QString())));
        QVERIFY2(!lines.join(QString()).contains(text("more")), qPrintable(lines.join(QString())));
    }

    /// From a server that goes on while the caller is busy.
    void endlessAnswerIsCutOff()
    {
        QThread thread;
        auto* const server = new HttpLoopback;
        connect(&thread, &QThread::finished, server, &QObject::deleteLater);
        server->answer.rawBody = true;
        server->answer.body =
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n" + QByteArray(128 << 20, ' ');
        server->moveToThread(&thread);
        thread.start();
        Call call;
        call.transport.setHost(text("127.0.0.1"), server->serverPort());
        call.submit();
        qint64 received = 0;
        QNetworkReply* const reply = call.transport.networkReply();
        connect(reply, &QNetworkReply::metaDataChanged, this, [] { QThread::msleep(250); }); // a busy caller
        connect(reply, &QNetworkReply::downloadProgress, this,
                [&](qint64 bytes) { received = qMax(received, bytes); });
        [&] { QTRY_COMPARE_WITH_TIMEOUT(call.order, text("ab"), 60000); }();
        thread.quit();
        QVERIFY(thread.wait(30000));
        QVERIFY2(call.outcome().contains(text("larger than 64 MiB")), qPrintable(call.outcome()));
        QVERIFY2(received > 0 && received < 70 * 1024 * 1024, qPrintable(QString::number(received)));
    }
};

TOLVAN_CORE_TEST_MAIN(SoapAnswersTest)
#include "tst_soap_answers.moc"
