/*
 * Delivers a code in one of two ways: a local server appends it to a file, and any other starts
 * the configured command with the mobile and the code as its last two arguments. For the command,
 * success means that it started; a failure after that is logged and does not reach the caller.
 */
#include "server/codes/codesender.h"

#include "server/transport/eventloop.h"
#include "wire/outbox.h"
#include "wire/text.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server {

namespace {

bool putInOutbox(const Config &config, const wire::TextMessage &message)
{
    std::ofstream outbox(outboxOf(config), std::ios::app);
    // endl flushes, so that good() also covers the write to the file.
    outbox << wire::dump(wire::toJson(message)) << std::endl;
    return outbox.good();
}

bool runSender(const Context &context, const std::string &mobile, const std::string &code)
{
    std::vector<std::string> words;
    // No shell is involved: "send -q" becomes the words send and -q, and quotes have no special
    // meaning.
    for (const std::string_view word : wire::split(context.config.settings.codeSender, ' ')) {
        if (!word.empty())
            words.emplace_back(word);
    }
    if (words.empty())
        return false;
    words.insert(words.end(), {mobile, code});

    std::vector<char *> arguments;
    // These pointers lead into words, which must not grow or change from here on. The list has to
    // end with null.
    for (std::string &word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The sender must not hold the players' connections open.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t sender = 0;
    const int error = posix_spawnp(&sender, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        return false;

    // waitpid blocks, so it runs off the loop; without it the ended child would stay a zombie.
    context.loop.inBackground(
        [sender] {
            int status = 0;
            if (waitpid(sender, &status, 0) == sender && status != 0)
                spdlog::error("The code sender failed with status {}", status);
        },
        [] {});
    return true;
}

} // namespace

std::filesystem::path outboxOf(const Config &config)
{
    return std::filesystem::absolute(config.dataDirectory / wire::outboxFileName);
}

bool sendCode(const Context &context, const std::string &mobile, const std::string &code)
{
    if (context.config.local)
        return putInOutbox(context.config, {mobile, "کد تایید ولکورا: " + code});
    if (runSender(context, mobile, code))
        return true;
    spdlog::error("Cannot start the code sender; see VELQORA_CODE_SENDER");
    return false;
}

} // namespace server
