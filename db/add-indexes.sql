-- Adds the program's own indexes to an existing installation's database (zorve_coun).
-- The program works without them, slowly; with them its queue reads, lookups and lists
-- stay fast at any size. Safe to run at any time, also while the counters work, and any
-- number of times: an index already there with these columns leading is left alone, a
-- missing one is added, and one of the same name with other columns is made again. No
-- row is changed; MariaDB and MySQL build the indexes in place, the tables open meanwhile.
--   mariadb zorve_coun < db/add-indexes.sql      (or: mysql zorve_coun < db/add-indexes.sql)
-- Each index takes one statement that asks what is there, one that chooses the DDL, and
-- three that run it.

-- student_examregno: a candidate by DAVRO Id.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'student' and index_name = 'student_examregno');
set @ddl = case when @have is null then 'alter table student add index student_examregno (fexamregno)' when @have = 'fexamregno' or @have like 'fexamregno,%' then 'do 0' else 'alter table student drop index student_examregno, add index student_examregno (fexamregno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_rank: candidates by rank.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'student' and index_name = 'student_rank');
set @ddl = case when @have is null then 'alter table student add index student_rank (frank)' when @have = 'frank' or @have like 'frank,%' then 'do 0' else 'alter table student drop index student_rank, add index student_rank (frank)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_course_rank: a course's candidates by rank (pending lists, reports).
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'student' and index_name = 'student_course_rank');
set @ddl = case when @have is null then 'alter table student add index student_course_rank (fsubcode, frank)' when @have = 'fsubcode,frank' or @have like 'fsubcode,frank,%' then 'do 0' else 'alter table student drop index student_course_rank, add index student_course_rank (fsubcode, frank)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_queue: the merit queue: candidates without a college, in rank order.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'student' and index_name = 'student_queue');
set @ddl = case when @have is null then 'alter table student add index student_queue (fsubcode, fregister, fcollcode, frank, fhold, fsuspend)' when @have = 'fsubcode,fregister,fcollcode,frank,fhold,fsuspend' or @have like 'fsubcode,fregister,fcollcode,frank,fhold,fsuspend,%' then 'do 0' else 'alter table student drop index student_queue, add index student_queue (fsubcode, fregister, fcollcode, frank, fhold, fsuspend)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_key: a candidate's registration rows.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_key');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_key (fappno, fexamregno, fcanceldate)' when @have = 'fappno,fexamregno,fcanceldate' or @have like 'fappno,fexamregno,fcanceldate,%' then 'do 0' else 'alter table seatallot drop index seatallot_key, add index seatallot_key (fappno, fexamregno, fcanceldate)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_examregno: registration rows by DAVRO Id.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_examregno');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_examregno (fexamregno)' when @have = 'fexamregno' or @have like 'fexamregno,%' then 'do 0' else 'alter table seatallot drop index seatallot_examregno, add index seatallot_examregno (fexamregno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_rank: registration rows by rank.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_rank');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_rank (frank)' when @have = 'frank' or @have like 'frank,%' then 'do 0' else 'alter table seatallot drop index seatallot_rank, add index seatallot_rank (frank)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_course_type_allotno: the last allotment of a round.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_course_type_allotno');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_course_type_allotno (fmainsub, fcountype, fallotno)' when @have = 'fmainsub,fcountype,fallotno' or @have like 'fmainsub,fcountype,fallotno,%' then 'do 0' else 'alter table seatallot drop index seatallot_course_type_allotno, add index seatallot_course_type_allotno (fmainsub, fcountype, fallotno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_queue: the merit queue: waiting rows in rank order, with their candidate's key.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_queue');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_queue (fcountype, fmainsub, fcollcode, fcanceldate, frank, fappno, fexamregno)' when @have = 'fcountype,fmainsub,fcollcode,fcanceldate,frank,fappno,fexamregno' or @have like 'fcountype,fmainsub,fcollcode,fcanceldate,frank,fappno,fexamregno,%' then 'do 0' else 'alter table seatallot drop index seatallot_queue, add index seatallot_queue (fcountype, fmainsub, fcollcode, fcanceldate, frank, fappno, fexamregno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_centre_queue: one centre's waiting rows in rank order, with their candidate's key.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_centre_queue');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_centre_queue (fcountype, fmainsub, fregplace, fcollcode, fcanceldate, frank, fappno, fexamregno)' when @have = 'fcountype,fmainsub,fregplace,fcollcode,fcanceldate,frank,fappno,fexamregno' or @have like 'fcountype,fmainsub,fregplace,fcollcode,fcanceldate,frank,fappno,fexamregno,%' then 'do 0' else 'alter table seatallot drop index seatallot_centre_queue, add index seatallot_centre_queue (fcountype, fmainsub, fregplace, fcollcode, fcanceldate, frank, fappno, fexamregno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_allotno: allotment numbers.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_allotno');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_allotno (fallotno)' when @have = 'fallotno' or @have like 'fallotno,%' then 'do 0' else 'alter table seatallot drop index seatallot_allotno, add index seatallot_allotno (fallotno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatallot_recno: receipt numbers.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatallot' and index_name = 'seatallot_recno');
set @ddl = case when @have is null then 'alter table seatallot add index seatallot_recno (frecno)' when @have = 'frecno' or @have like 'frecno,%' then 'do 0' else 'alter table seatallot drop index seatallot_recno, add index seatallot_recno (frecno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- studfee_key: a candidate's fee instruments.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'studfee' and index_name = 'studfee_key');
set @ddl = case when @have is null then 'alter table studfee add index studfee_key (fappno, fexamregno)' when @have = 'fappno,fexamregno' or @have like 'fappno,fexamregno,%' then 'do 0' else 'alter table studfee drop index studfee_key, add index studfee_key (fappno, fexamregno)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- studdoc_key: a candidate's document checklist.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'studdoc' and index_name = 'studdoc_key');
set @ddl = case when @have is null then 'alter table studdoc add index studdoc_key (fappno, fexamregno, fdoccode)' when @have = 'fappno,fexamregno,fdoccode' or @have like 'fappno,fexamregno,fdoccode,%' then 'do 0' else 'alter table studdoc drop index studdoc_key, add index studdoc_key (fappno, fexamregno, fdoccode)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- seatmatrix_course_college: a college's seats (college-wise board).
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'seatmatrix' and index_name = 'seatmatrix_course_college');
set @ddl = case when @have is null then 'alter table seatmatrix add index seatmatrix_course_college (fmainsub, fcollcode)' when @have = 'fmainsub,fcollcode' or @have like 'fmainsub,fcollcode,%' then 'do 0' else 'alter table seatmatrix drop index seatmatrix_course_college, add index seatmatrix_course_college (fmainsub, fcollcode)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- subject_course: a course's programs by name.
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'subject' and index_name = 'subject_course');
set @ddl = case when @have is null then 'alter table subject add index subject_course (fmainsub, fsubname)' when @have = 'fmainsub,fsubname' or @have like 'fmainsub,fsubname,%' then 'do 0' else 'alter table subject drop index subject_course, add index subject_course (fmainsub, fsubname)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;

-- student_held: held candidates without a college, in rank order (the queue walks pass them).
set @have = (select lower(group_concat(column_name order by seq_in_index separator ',')) from information_schema.statistics where table_schema = database() and table_name = 'student' and index_name = 'student_held');
set @ddl = case when @have is null then 'alter table student add index student_held (fsubcode, fhold, fcollcode, frank)' when @have = 'fsubcode,fhold,fcollcode,frank' or @have like 'fsubcode,fhold,fcollcode,frank,%' then 'do 0' else 'alter table student drop index student_held, add index student_held (fsubcode, fhold, fcollcode, frank)' end;
prepare add_index from @ddl;
execute add_index;
deallocate prepare add_index;
