# Sourced by ./run, ./check and .ci/run: how many jobs they run at once. All cores, unless JOBS
# asks for another number: JOBS=4 ./check

JOBS=${JOBS:-$(nproc)}
if [[ ! $JOBS =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS is a number of jobs, not \"$JOBS\"." >&2
    exit 2
fi
