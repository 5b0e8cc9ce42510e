/*
 * Holds the help as one fixed text. Nothing ties it to the parser or to the exit codes, so a
 * change to an option or command in CommandLine::parse, or to a value of ExitCode, has to be
 * repeated here by hand.
 */
#include "quelvane_cli/help_text.h"

std::string helpText()
{
    // In a raw string, line breaks, quotes and indentation are printed exactly as they stand, so
    // the columns must be aligned with spaces here and a backslash would not escape anything. The
    // text starts right after the opening parenthesis to avoid an empty first line, and it ends
    // with a line break of its own. A closing parenthesis directly followed by a double quote
    // would end the string early.
    return R"(Usage: quelvane [--json] [--verbose] COMMAND [OPTIONS]

The command line of Quelvane Ornet: it asks the local service quelvaned, over the same pipes
and with the same procedures as the window, which follows what it did.

Commands:
  status                       the link to the service, the signed-in account and plan, and
                               the Invisible Access route: status, hops and exit country
  connect [--country CODE]     starts the Invisible Access route and waits for its first
                               status; --country pins the exit (the Holonode) to a country
                               (a code such as DE, or the country's English name), as the
                               window's "Select target country" does
          [--accept-plan-limits]
                               below the Monra plan, starts the route without the auto retry
                               and kill switch that the service keeps on (otherwise refused)
  disconnect                   stops every route the service runs, as the window's Disconnect
  nodes [--country CODE]       the network's nodes, with the hops each may fill
  login EMAIL                  signs in; the password is read from the terminal without echo,
                               or as a line of standard input when that is no terminal, never
                               from the command line; a one-time code is asked for when the
                               account needs one
  logout                       signs out (refused while a route runs: disconnect first)

Options:
  --json                       one JSON document on standard output instead of text
  --verbose, -v                the link's log on standard error
  --help, -h                   this text
  --version                    the version and the source revision

Exit status:
  0  done
  1  refused by the service or the plan (the message says why)
  2  the command line cannot be used
  3  no usable service: none runs, its pipes are not the user's own, or it does not answer
  4  not signed in

The pipes are looked for in $QUELVANE_PIPE_DIR, else $XDG_RUNTIME_DIR/quelvane, else
/tmp/quelvane-<uid>.
)";
}
