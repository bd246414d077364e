{ A number read into a subrange variable outside its range: runtime error 201 on the read. }
program err_subrange_read;
type TMark = 1..5;
var m: TMark;
    sum: integer;
begin
  sum := 0;
  while not eof do
  begin
    read(m);
    sum := sum + m;
    writeln(sum);
  end;
end.
