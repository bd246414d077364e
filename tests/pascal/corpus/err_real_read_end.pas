{ read of reals at the end of the input: after 2.5 and its line end, blanks and then the end
  read as 0; the next read starts at the end: runtime error 106. }
program err_real_read_end;
var x: real;
  k: integer;
begin
  for k := 1 to 3 do
  begin
    read(x);
    writeln(k, ': ', x:0:2);
  end;
end.
