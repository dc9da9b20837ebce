#!/usr/bin/env python3
"""Makes a practice database FACTOR times the size of the sample bank's, for the benchmarks.

    make_bank.py SAMPLE_DATABASE FACTOR OUT_DATABASE

Every paper gets FACTOR - 1 copies, listed in biao or mbiao after it with the same page folder.
Every course table holds its questions FACTOR times over: copy k numbers its questions and pages
k times the course's largest question number further on, so that the rows stay in ascending
question order and each page keeps its questions. Every question is unanswered, as the generator
writes it. The sample database is only read; OUT_DATABASE is written anew.
"""
import os
import sqlite3
import sys


def quoted(name):
    return '"' + name.replace('"', '""') + '"'


def copy_papers(db, paper_list, factor):
    papers = db.execute(f"SELECT biaoshi, bianhao FROM {paper_list}").fetchall()
    for folder, name in papers:
        for copy in range(2, factor + 1):
            copy_name = f"{name} ({copy})"
            db.execute(f"CREATE TABLE {quoted(copy_name)} AS SELECT * FROM {quoted(name)}")
            db.execute(f"INSERT INTO {paper_list} VALUES (?, ?)", (folder, copy_name))


def lengthen_course(db, table, factor):
    columns = [row[1] for row in db.execute(f"PRAGMA table_info({quoted(table)})")]
    (span,) = db.execute(f"SELECT max(CAST(bianhao AS INTEGER)) FROM {quoted(table)}").fetchone()
    (rows,) = db.execute(f"SELECT max(rowid) FROM {quoted(table)}").fetchone()
    for copy in range(1, factor):
        shifted = [
            f"CAST(CAST({quoted(c)} AS INTEGER) + {copy * span} AS TEXT)"
            if c in ("bianhao", "biaoshi2")
            else quoted(c)
            for c in columns
        ]
        db.execute(
            f"INSERT INTO {quoted(table)} ({', '.join(map(quoted, columns))})"
            f" SELECT {', '.join(shifted)} FROM {quoted(table)} WHERE rowid <= {rows}"
            " ORDER BY rowid"
        )


def question_tables(db):
    papers = db.execute("SELECT bianhao FROM biao UNION ALL SELECT bianhao FROM mbiao").fetchall()
    courses = db.execute("SELECT biaoti FROM ztml WHERE wjj <> ''").fetchall()
    return [name for (name,) in papers], [name for (name,) in courses]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sample, factor, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if os.path.exists(out):
        os.remove(out)
    source = sqlite3.connect(f"file:{sample}?mode=ro", uri=True)
    db = sqlite3.connect(out)
    source.backup(db)
    source.close()
    with db:
        papers, courses = question_tables(db)
        for table in papers + courses:
            db.execute(f"UPDATE {quoted(table)} SET ni = '未答', duicuo = ''")
        copy_papers(db, "biao", factor)
        copy_papers(db, "mbiao", factor)
        for course in courses:
            lengthen_course(db, course, factor)
    db.close()


if __name__ == "__main__":
    main()
