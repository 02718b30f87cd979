/*
 * Reads the command line and then either carries out an operator's command on the database or runs
 * the server. The commands run as callbacks inside app.parse, so main starts the server only if no
 * subcommand was named. Options are written straight into Config and into the members of
 * OperatorCommands, so both must stay in place until parsing is over. Errors from parsing,
 * commands and serving all end in main's handlers, which turn them into an exit code.
 */
#include "server/operator/commands.h"
#include "server/prizeshop/prizeshop.h"
#include "server/releases/releases.h"
#include "server/server.h"
#include "server/storage/database.h"
#include "wire/machine.h"
#include "wire/text.h"

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

using namespace server;

namespace {

/// The operator's subcommands. Each runs as one transaction on the data directory's database.
class OperatorCommands
{
public:
    // Only registers the commands; nothing runs yet. The lambdas keep this pointer and the options
    // keep references to the members, so the object must be neither moved nor destroyed before
    // parsing ends.
    OperatorCommands(CLI::App &app, const Config &config) : m_config(config)
    {
        CLI::App &admin = group(app, "admin", "Grant or revoke the administrator role");
        command(admin, "grant", "Make a player an administrator",
                [this](Database &db) { setAdministrator(db, m_id, true); })
            .add_option("ID", m_id)
            ->required();
        command(admin, "revoke", "Take the role away",
                [this](Database &db) { setAdministrator(db, m_id, false); })
            .add_option("ID", m_id)
            ->required();

        // The range is checked while parsing, so clearBoard is not reached with a number outside 1
        // to 6.
        command(group(app, "board", "The leaderboards"), "clear", "Remove all scores of a game",
                [this](Database &db) { clearBoard(db, m_id); })
            .add_option("GAME", m_id,
                        "1 tournament, 2 axe, 3 mouse, 4 clan members, 5 clans, 6 cash competition")
            ->required()
            ->check(CLI::Range(1, 6));

        // The file is read when the command runs, not here, where m_file is still empty.
        CLI::App &set =
            command(group(app, "entry", "The entries that all players read"), "set", "Replace an entry",
                    [this](Database &db) { setGlobalEntry(db, m_name, fileContent()); });
        set.add_option("TITLE", m_name)
            ->required()
            ->check(CLI::IsMember({"ads", "cash", "winner", "bazaar", "direct"}));
        set.add_option("FILE", m_file, "A JSON file")->required()->check(CLI::ExistingFile);

        addPrizeShop(app);

        command(group(app, "releases", "The second store's release list"), "set", "Replace the list",
                [this](Database &db) { setReleaseList(db, fileContent()); })
            .add_option("FILE", m_file, "A JSON file")
            ->required()
            ->check(CLI::ExistingFile);
    }

private:
    void addPrizeShop(CLI::App &app)
    {
        CLI::App &shop = group(app, "shop", "The prizes that plus buys");
        CLI::App &add = command(shop, "add", "List a new prize", [this](Database &db) {
            std::cout << addPrize(db, m_name, m_plus, m_count, m_picture, m_description) << '\n';
        });
        add.add_option("NAME", m_name)->required();
        add.add_option("PLUS", m_plus, "Its price")->required();
        add.add_option("STOCK", m_count)->required();
        add.add_option("--picture", m_picture, "Its address; {server} stands for this server's");
        add.add_option("--description", m_description);
        CLI::App &stock = command(shop, "stock", "Set how many are left",
                                  [this](Database &db) { setPrizeStock(db, m_id, m_count); });
        stock.add_option("ID", m_id)->required();
        stock.add_option("STOCK", m_count)->required();
        command(shop, "remove", "Take a prize out of the list",
                [this](Database &db) { unlistPrize(db, m_id); })
            .add_option("ID", m_id)
            ->required();
        command(shop, "list", "Show the listed prizes", [](Database &db) { std::cout << listPrizes(db); });

        CLI::App &orders = group(app, "orders", "The players' orders of prizes");
        command(orders, "list", "Show the orders, newest first", [this](Database &db) {
            std::cout << listOrders(db, m_status);
        }).add_option("--status", m_status, "Only those with this status");
        CLI::App &status =
            command(orders, "status", "0 under review, 1 approved, 2 sent, 3 rejected, 4 delivered",
                    [this](Database &db) {
                        // False is not treated as a failure: nothing is thrown, so the transaction
                        // ends as it does for true and the operator just gets this note.
                        if (!setOrderStatus(db, m_id, m_status))
                            std::cout
                                << "The player's plus or the prize's stock was full; what did not fit was "
                                   "dropped\n";
                    });
        status.add_option("ID", m_id)->required();
        status.add_option("STATUS", m_status)->required()->check(CLI::Range(0, 4));
    }

    static CLI::App &group(CLI::App &app, const char *name, const char *description)
    {
        // Naming a group without one of its commands is a parse error.
        return *app.add_subcommand(name, description)->require_subcommand(1);
    }

    CLI::App &command(CLI::App &parent, const char *name, const char *description,
                      std::function<void(Database &)> action)
    {
        // The database is opened only in the callback, because the data directory is not known
        // before parsing. The action is copied into the lambda, as the parameter is gone by then.
        // An exception from it passes through app.parse to main.
        return *parent.add_subcommand(name, description)->callback([this, action] {
            Database db(m_config.dataDirectory);
            db.transaction([&] { action(db); });
        });
    }

    std::string fileContent() const
    {
        // Binary mode hands the bytes on unchanged, without translating line ends.
        std::ifstream file(m_file, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // A reference, since the data directory is filled in after this object is built; a copy would
    // keep the empty one.
    const Config &m_config;
    // These members are shared by the commands: each binds its own options to the ones it needs
    // and reads them in its callback.
    int m_id = 0;
    std::string m_name;
    std::string m_file;
    int m_plus = 0;
    int m_count = 0;
    // -1 is none of the statuses 0 to 4, so listOrders can tell a missing --status from status 0.
    int m_status = -1;
    std::string m_picture;
    std::string m_description;
};

void setAddress(Config &config, const std::string &address)
{
    // The last colon splits host from port, as an IPv6 host has colons of its own: "[::1]:8080"
    // gives port 8080 and, once the brackets are gone, host "::1".
    const auto colon = address.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : wire::parseInt(address.substr(colon + 1));
    // A missing --listen ends here too, since an empty address has no colon. The parser cannot
    // demand the option, because operator commands do without it.
    if (!port || *port < 0 || *port > 65535)
        throw std::runtime_error("--listen takes HOST:PORT");
    config.port = *port;
    config.host = address.substr(0, colon);
    std::erase_if(config.host, [](char c) { return c == '[' || c == ']'; });
}

void serve(const Config &config)
{
    wire::raiseFileLimit();
    // Declared before the server, and therefore destroyed after it.
    const Clock clock;
    Server server(config, clock);
    server.stopOnTermination();
    // endl flushes, so a program that reads this through a pipe gets the line before run starts.
    std::cout << "listening on " << server.url() << std::endl;
    server.run();
}

} // namespace

int main(int argc, char *argv[])
{
    // Logs go to standard error, which leaves standard output to the address line and the
    // commands' listings.
    spdlog::set_default_logger(spdlog::stderr_logger_mt("velqora"));

    Config config;
    std::string address;
    CLI::App app("The server of the game Velqora.");
    // Lets options such as --data-dir follow a subcommand as well. Subcommands inherit this when
    // they are added, so it has to be set before OperatorCommands is built.
    app.fallthrough();
    app.set_version_flag("--version", "velqora-server " VELQORA_VERSION);
    app.add_option("--data-dir", config.dataDirectory, "Where the database and the photos are kept")
        ->required();
    app.add_option("--listen", address, "HOST:PORT; port 0 picks a free one");
    CLI::Option *local =
        app.add_flag("--local", config.local, "Stand in for text messages and the identity provider");
    app.add_flag("--stop-when-unused", config.stopWhenUnused, "Stop once every game has gone")->needs(local);
    CLI::Option *key = app.add_option("--key", config.keyFile, "The TLS private key (PEM)");
    // Key and certificate need each other, so giving just one is a parse error.
    key->needs(
        app.add_option("--cert", config.certificateFile, "The TLS certificate chain (PEM)")->needs(key));
    app.add_option("--public-url", config.publicUrl, "Where players reach the server");
    OperatorCommands commands(app, config);

    try {
        app.parse(argc, argv);
        // By now a named subcommand has already done its work inside parse, and only success is
        // left to report.
        if (app.get_subcommands().empty()) {
            setAddress(config, address);
            serve(config);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError &error) {
        // --help and --version arrive here too; exit prints their text and returns 0 for them.
        // ParseError derives from std::exception, so this handler must come before the general
        // one.
        return app.exit(error);
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
