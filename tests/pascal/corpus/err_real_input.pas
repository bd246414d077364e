{ read of reals: Free Pascal's forms are read, and "1,5" is runtime error 106. }
program err_real_input;
var x: real;
  k: integer;
begin
  for k := 1 to 20 do
  begin
    read(x);
    writeln(k, ': ', x:0:4, ' ', x);
  end;
end.
