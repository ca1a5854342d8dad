# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of kestova-whois: its options, file names after --config,
# --batch and --output, the formats after --format, and the watch list's actions.

_kestova_whois()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"

    case "$prev" in
        -c|--config|--batch|--output)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return 0
            ;;
        --format)
            COMPREPLY=($(compgen -W "csv jsonl json text nagios" -- "$cur"))
            return 0
            ;;
        --watch)
            COMPREPLY=($(compgen -W "add remove list check calendar metrics set-expiry" -- "$cur"))
            return 0
            ;;
        calendar)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return 0
            ;;
        --tlds)
            COMPREPLY=($(compgen -W "popular tech country generic all" -- "$cur"))
            return 0
            ;;
        --protocol)
            COMPREPLY=($(compgen -W "auto whois rdap" -- "$cur"))
            return 0
            ;;
        --on-report)
            COMPREPLY=($(compgen -c -- "$cur"))
            return 0
            ;;
        -s|--server|-t|--timeout|--jobs|--interval|--proxy|--expiry-days|--check-expiry|--max-age|--on-report-timeout|--search|--prefix|--suffix)
            # A host or a number: nothing to offer.
            COMPREPLY=()
            return 0
            ;;
    esac

    if [[ "$cur" == -* ]]; then
        local options="-s --server -c --config -t --timeout -v --verbose -r --raw
                       --explain --json --facts --synopsis --refresh --batch --output
                       --watch --expiry-days --format --jobs --interval --protocol --proxy
                       --check-expiry --max-age --on-report --on-report-timeout
                       --search --tlds --prefix --suffix --only-available --no-dns
                       -h --help --help-all
                       --version"
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return 0
    fi
    COMPREPLY=()
}
complete -F _kestova_whois kestova-whois
