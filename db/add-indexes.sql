-- Adds the program's own indexes to an existing installation's database (zorve_coun).
-- The program works without them, slowly; with them its queue reads, lookups and lists
-- stay fast at any size. Safe to run at any time, also while the counters work, and any
-- number of times: a missing index is added; one of the same name with other columns is
-- made again; one with these columns leading that the server was told not to use (IGNORED
-- on MariaDB, invisible on MySQL) is made usable again in place, not rebuilt; any other is
-- left alone, without a statement on its table. No row is changed; MariaDB and MySQL build
-- the indexes in place, the tables open meanwhile.
--   mariadb zorve_coun < db/add-indexes.sql      (or: mysql zorve_coun < db/add-indexes.sql)
-- Each index is one block: its table, name and columns (in order, no blanks) and the same
-- five statements: what is there, which DDL, and the three that run it.

-- Whether the server leaves an index unused, and what makes it usable again: the column
-- IGNORED (MariaDB 10.6 on) or IS_VISIBLE (MySQL 8) of information_schema.statistics,
-- whichever this server has. A server with neither uses every index it has.
set @ignored = (select count(*) from information_schema.columns where table_schema = 'information_schema' and table_name = 'STATISTICS' and column_name = 'IGNORED');
set @visible = (select count(*) from information_schema.columns where table_schema = 'information_schema' and table_name = 'STATISTICS' and column_name = 'IS_VISIBLE');
set @unused = case when @ignored > 0 then 'ignored = ''YES''' when @visible > 0 then 'is_visible = ''NO''' else 'false' end;
set @usable = case when @ignored > 0 then 'not ignored' when @visible > 0 then 'visible' end;

-- What is there: the index's columns in order, lower case (null: no such index), and
-- whether the server leaves it unused.
set @read = concat('select lower(group_concat(column_name order by seq_in_index)), max(', @unused, ') into @have, @have_unused from information_schema.statistics where table_schema = database() and table_name = ? and index_name = ?');
prepare read_index from @read;

-- Which DDL: a missing index is added; one with other columns leading is dropped and
-- added in one statement (the new one usable); one the server leaves unused is made
-- usable; any other is left alone ("do 0").
prepare choose_ddl from 'select case
    when @have is null then concat(''alter table '', @table, '' add index '', @index, '' ('', @columns, '')'')
    when @have <> @columns and @have not like concat(@columns, '',%'') then concat(''alter table '', @table, '' drop index '', @index, '', add index '', @index, '' ('', @columns, '')'')
    when @have_unused then concat(''alter table '', @table, '' alter index '', @index, '' '', @usable)
    else ''do 0'' end into @ddl';

-- student_examregno: a candidate by DAVRO Id.
set @table = 'student', @index = 'student_examregno', @columns = 'fexamregno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_rank: candidates by rank.
set @table = 'student', @index = 'student_rank', @columns = 'frank';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_course_rank: a course's candidates by rank (pending lists, reports).
set @table = 'student', @index = 'student_course_rank', @columns = 'fsubcode,frank';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_queue: the merit queue: candidates without a college, in rank order.
set @table = 'student', @index = 'student_queue', @columns = 'fsubcode,fregister,fcollcode,frank,fhold,fsuspend';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_key: a candidate's registration rows.
set @table = 'seatallot', @index = 'seatallot_key', @columns = 'fappno,fexamregno,fcanceldate';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_examregno: registration rows by DAVRO Id.
set @table = 'seatallot', @index = 'seatallot_examregno', @columns = 'fexamregno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_rank: registration rows by rank.
set @table = 'seatallot', @index = 'seatallot_rank', @columns = 'frank';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_course_type_allotno: the last allotment of a round.
set @table = 'seatallot', @index = 'seatallot_course_type_allotno', @columns = 'fmainsub,fcountype,fallotno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_queue: the merit queue: waiting rows in rank order, with their candidate's key.
set @table = 'seatallot', @index = 'seatallot_queue', @columns = 'fcountype,fmainsub,fcollcode,fcanceldate,frank,fappno,fexamregno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_centre_queue: one centre's waiting rows in rank order, with their candidate's key.
set @table = 'seatallot', @index = 'seatallot_centre_queue', @columns = 'fcountype,fmainsub,fregplace,fcollcode,fcanceldate,frank,fappno,fexamregno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_allotno: allotment numbers.
set @table = 'seatallot', @index = 'seatallot_allotno', @columns = 'fallotno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_recno: receipt numbers.
set @table = 'seatallot', @index = 'seatallot_recno', @columns = 'frecno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- studfee_key: a candidate's fee instruments.
set @table = 'studfee', @index = 'studfee_key', @columns = 'fappno,fexamregno';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- studdoc_key: a candidate's document checklist.
set @table = 'studdoc', @index = 'studdoc_key', @columns = 'fappno,fexamregno,fdoccode';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatmatrix_course_college: a college's seats (college-wise board).
set @table = 'seatmatrix', @index = 'seatmatrix_course_college', @columns = 'fmainsub,fcollcode';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- subject_course: a course's programs by name.
set @table = 'subject', @index = 'subject_course', @columns = 'fmainsub,fsubname';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_waiting: registered candidates neither held nor suspended, in rank order.
set @table = 'student', @index = 'student_waiting', @columns = 'fregister,fhold,fsuspend,frank,fsubcode,fcollcode';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_held: held candidates without a college, in rank order (the queue walks pass them).
set @table = 'student', @index = 'student_held', @columns = 'fsubcode,fhold,fcollcode,frank';
execute read_index using @table, @index;
execute choose_ddl;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

deallocate prepare read_index;
deallocate prepare choose_ddl;
