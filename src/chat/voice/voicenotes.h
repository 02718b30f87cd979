#pragma once

#include "chat/room/roomcontext.h"
#include "platform/provided.h"
#include "platform/sound/microphone.h"
#include "platform/sound/streamsource.h"

namespace chat {

/// Live voice: streams the microphone to the room, and plays each speaker on a source of their own.
class VoiceNotes : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool recording MEMBER isRecording NOTIFY recordingChanged)
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged)

public:
    explicit VoiceNotes(const RoomContext &room);

    bool isMuted() const;

    /// Turns the microphone on, or off when it is on.
    Q_INVOKABLE void startRecording();
    void StopRecording();
    Q_INVOKABLE void clickMuteVoice();

    /// False for a chunk that holds no sound.
    bool PlayReceivedAudio(const QByteArray &chunk, const QString &profileId);
    void ClearAllAudioSources() { userAudioSources.clear(); }

signals:
    void recordingChanged();
    void mutedChanged();

private:
    const RoomContext &m_room;
    platform::Microphone m_microphone;
    bool isRecording = false;
    std::map<QString, platform::StreamSource> userAudioSources;
};

} // namespace chat
