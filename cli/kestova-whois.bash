# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of kestova-whois: its options, and file names after --config.

_kestova_whois()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"

    case "$prev" in
        -c|--config)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return 0
            ;;
        -s|--server|-t|--timeout)
            # A host or a number of milliseconds: nothing to offer.
            COMPREPLY=()
            return 0
            ;;
    esac

    if [[ "$cur" == -* ]]; then
        local options="-s --server -c --config -t --timeout -v --verbose -r --raw
                       --explain --json --facts --synopsis -h --help --help-all --version"
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return 0
    fi
    COMPREPLY=()
}
complete -F _kestova_whois kestova-whois
