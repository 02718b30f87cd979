/*
 * Tests the chat's envelopes, message board, peer texts, voice chunks and picture catalogue
 * against exact expected results. The board runs on a manual scheduler, so its time moves only
 * when the test advances it. The catalogue test reads the real content, so an emoji or sticker
 * added without its picture fails here.
 */
#include "chat/board/messageboard.h"
#include "chat/board/peertext.h"
#include "chat/sending/envelopes.h"
#include "chat/voice/voicechunk.h"
#include "core/text/chatfilter.h"
#include "platform/content.h"
#include "support/printing.h"
#include "ui/text/emojiresolver.h"

#include <QImage>

using namespace std::chrono_literals;

namespace chat {

TEST(ChatEnvelopes, AreWrittenByteForByte)
{
    // The "%2" must come through unchanged, which chained QString::arg calls could not promise,
    // and the quote must be escaped once.
    const core::Chat record{.profileId = 7, .displayName = "سارا", .massage = "%2 \"", .massageTime = "9:5"};
    const QString json =
        R"({"id":"","admin":false,"custommsg":false,"love":false,"profileId":7,"displayName":"سارا",)"
        R"("imageUrl":0,"hami":0,"vip":0,"sticker":0,"matVip":0,"massage":"%2 \"","massageTime":"9:5",)"
        R"("UserReply":"","MassageReply":"","pic":""})";

    EXPECT_EQ(envelopes::text(record, "ab-1"), R"({"chat": {"chat": )" + json + R"(} , "id": "ab-1"})");
    EXPECT_EQ(envelopes::sticker(record), R"({"chat": {"chat": )" + json + "}}");
    EXPECT_EQ(envelopes::emoji(record, 3), R"({"chat": {"chat": )" + json + R"(,"emoji": "3"}})");
    EXPECT_EQ(envelopes::kick(record), R"({"chat": {"chat": )" + json + R"(,"block": "True"}})");
    // The id here and the True of clearRoom are bare words, which strict JSON refuses;
    // wire::parseLenient reads such words as text.
    EXPECT_EQ(envelopes::removeRow("ab-1"), R"({"chat": {"DeleteIdchat": ab-1}})");
    EXPECT_EQ(envelopes::clearRoom(), R"({"chat": {"removechat": True}})");
    EXPECT_EQ(envelopes::gameCard({"a", "b"}), R"({"chat": {"game": {"displayName":"a","question":"b"}}})");
}

TEST(ChatBoard, KeepsTheNewestRowsInOrderWhileItsHistoryAppears)
{
    platform::Scheduler scheduler(platform::Scheduler::Pace::Manual);
    MessageBoard board(scheduler);
    board.totalMassages = 20;
    const auto row = [](int id) { return MessageRow{{.id = QString::number(id)}}; };
    QList<MessageRow> history;
    for (int id = 1; id <= 21; ++id)
        history << row(id);

    board.showHistory(history);
    // The new row and the deletion both come before the clock moves. Of ids 1 to 22, 10 is deleted
    // and 1 is dropped to keep to the limit of 20, which leaves 2 to 22 without 10, newest first.
    board.ReciveMassage(row(22));
    board.deletemsg("10");
    scheduler.advance(1s);
    // An assertion that stops the test, because first() and last() below need rows to exist.
    ASSERT_EQ(board.rowCount(), 20);
    EXPECT_EQ(board.rows().first()._chat.id, "22");
    EXPECT_EQ(board.rows().last()._chat.id, "2");

    // A row without an id takes a place like any other and pushes out 2.
    board.ReciveMassage({});
    EXPECT_EQ(board.rows().last()._chat.id, "3");
    // An empty id deletes nothing, although the row just received has one. Nor does the id of a
    // row that was dropped earlier.
    board.deletemsg("");
    board.deletemsg("1");
    EXPECT_EQ(board.rowCount(), 20);
}

TEST(ChatPeers, TextsAreMadeFitToShow)
{
    // With no forbidden words, the results show the other rules alone.
    const core::ChatFilter filter{QStringList()};
    EXPECT_EQ(shownName(filter, " \n"), "Guest");
    EXPECT_EQ(shownName(filter, "a\nb"), "a b");
    EXPECT_EQ(shownTime("9:5"), "9:05");
    EXPECT_EQ(shownTime("21:10"), "21:10");
    EXPECT_EQ(shownQuote(filter, QString(60, 'a')), QString(50, 'a') + "...");
    // The literal holds a backslash and an n, not a line break, so the cap on lines must also hold
    // for breaks that are written out as escapes.
    EXPECT_LT(shownText(filter, QString("a\\n").repeated(5000)).count('\n'), 12);
    // The escape names half of a surrogate pair, which would make the text invalid UTF-16 if it
    // were decoded alone.
    EXPECT_TRUE(shownText(filter, "a\\ud83d\nb").isValidUtf16());
}

TEST(ChatPeers, PicturesComeOnlyFromTheServerOrANamedHost)
{
    // Port 443 is the default for https, so writing it out changes nothing, while 8443 is refused.
    // One refused host merely begins with the server's name; in another address that name is the
    // user part before '@', and the host is evil.example. The file address names a listed host but
    // has the wrong scheme.
    const std::pair<const char *, bool> cases[] = {
        {"https://game.example/photos/a.jpg", true},
        {"https://game.example:443/a.jpg", true},
        {"https://cdn.example/a.jpg", true},
        {"http://game.example/a.jpg", false},
        {"https://game.example:8443/a.jpg", false},
        {"https://game.example.evil.example/a.jpg", false},
        {"https://game.example@evil.example/a", false},
        {"file://cdn.example/etc/passwd", false},
        {"no", false},
    };
    for (const auto &[address, trusted] : cases)
        EXPECT_EQ(isTrustedPicture(address, "https://game.example/", "x.example, cdn.example"), trusted)
            << address;
}

TEST(ChatVoice, ChunksSurviveCompressionUnlessTheyAreBrokenOrHuge)
{
    // Bytes 01 80 are the little-endian sample 0x8001, which is -32767. The 'x' is half a sample,
    // and the result of exactly 16000 samples shows that it is dropped.
    const QByteArray pcm = QByteArray("\x01\x80", 2).repeated(16000) + 'x';
    const QByteArray frame = CompressData(pcm);
    EXPECT_EQ(ToAudioClipX(DecompressData(frame).value()), std::vector<qint16>(16000, -32767));

    // The limit is inclusive: maxVoiceChunkBytes passes and one byte more does not.
    EXPECT_TRUE(DecompressData(CompressData(QByteArray(maxVoiceChunkBytes, 0))));
    EXPECT_FALSE(DecompressData(CompressData(QByteArray(maxVoiceChunkBytes + 1, 0))));
    // Bytes after a complete frame make the whole input invalid, as does a frame that lacks its
    // last two.
    EXPECT_FALSE(DecompressData(frame + frame));
    EXPECT_FALSE(DecompressData(frame.chopped(2)));
    EXPECT_FALSE(DecompressData("noise"));
}

TEST(ChatCatalogue, EveryPictureExistsAndStickersCountFromOne)
{
    for (const QString &picture : catalogue().emoji)
        EXPECT_NE(ui::EmojiResolver::spriteName(picture), "") << picture.toStdString();
    // Ids must follow the list's order without gaps, so taking an entry out of the middle fails
    // here.
    for (int id = 0; const StickerEntry &sticker : catalogue().StickerList) {
        EXPECT_EQ(sticker.id, ++id);
        // A drawing that fails to load shows as nothing at all in the row and the tray.
        const QString file = platform::resourcePath("drawings/" + sticker.image + ".svg");
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
    }
}

} // namespace chat
