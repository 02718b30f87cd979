/*
 * Carries live voice both ways. Outgoing, each microphone callback is decoded from Base64,
 * compressed and sent through the room's hub. Incoming, a chunk is decompressed, converted to
 * samples and played on the source kept for its sender. The mute setting lives in the room's
 * profile, while the recording state is kept here.
 */
#include "chat/voice/voicenotes.h"

#include "chat/hub/websocketconnection.h"
#include "chat/voice/voicechunk.h"
#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

namespace chat {

VoiceNotes::VoiceNotes(const RoomContext &room)
    : m_room(room), m_microphone(room.services.sound, room.services.scheduler)
{
    m_microphone.setAudioDataCallback([this](const QByteArray &base64Audio) {
        m_room.hub.SendVoiceData(CompressData(QByteArray::fromBase64(base64Audio)));
    });
    // The mute flag belongs to the profile, so its change signal is what drives mutedChanged.
    // clickMuteVoice emits nothing itself.
    connect(&room.services.save, &core::SaveSystem::profileChanged, this, &VoiceNotes::mutedChanged);
}

bool VoiceNotes::isMuted() const
{
    return m_room.profile.MuteVoice;
}

void VoiceNotes::startRecording()
{
    // Whoever is being heard can always stop, also when their VIP days have just run out.
    if (isRecording)
        return StopRecording();
    if (!m_room.services.clock.isVip())
        return m_room.menu.OpenActivityUser(menu::pages::needsVip);
    if (!m_microphone.startRecording())
        return m_room.services.toast.negative("دسترسی میکروفون رو فعال کنید");
    // Set only once the microphone has started, so a refused start leaves the state off and emits
    // no change.
    isRecording = true;
    emit recordingChanged();
    m_room.services.toast.positive("میکروفون فعال شد");
}

void VoiceNotes::StopRecording()
{
    // Clears the flag and tests its old value in one step, so a call while nothing is recording
    // shows no toast and emits nothing.
    if (!std::exchange(isRecording, false))
        return;
    m_microphone.stopRecording();
    emit recordingChanged();
    m_room.services.toast.positive("میکروفون غیر فعال شد");
}

void VoiceNotes::clickMuteVoice()
{
    m_room.profile.MuteVoice = !isMuted();
    m_room.services.save.SetProfile();
    m_room.services.toast.positive(isMuted() ? "دریافت صدای دوستان غیرفعال شد"
                                             : "دریافت صدای دوستان فعال شد");
    // Dropping the sources comes after the flag is flipped and saved. The next chunk played for a
    // profile creates a new source.
    if (isMuted())
        ClearAllAudioSources();
}

bool VoiceNotes::PlayReceivedAudio(const QByteArray &chunk, const QString &profileId)
{
    // A frame that cannot be unpacked becomes an empty array and so no samples. It is refused
    // below before a source is made for the sender.
    const std::vector<qint16> samples = ToAudioClipX(DecompressData(chunk).value_or(QByteArray()));
    if (samples.empty())
        return false;
    // try_emplace builds a source only for a profile's first chunk and afterwards returns the
    // existing one.
    platform::StreamSource &source =
        userAudioSources.try_emplace(profileId, m_room.services.sound).first->second;
    source.play(samples, platform::Microphone::sampleRate);
    return true;
}

} // namespace chat
