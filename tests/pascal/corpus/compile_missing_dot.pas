{ compile error: 6 -- the program's last end has no '.'; fpc names only the line, the end of the file. }
program compile_missing_dot;
begin
  writeln(1);
end
